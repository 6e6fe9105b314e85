// The header lines of the point patterns, which later controls have too.
#pragma once

#include <string>

namespace qvr::editor::matrix_t {

std::string PointHeaderZC();
std::string PointHeaderXC();
std::string PointHeaderZY();
std::string PointHeaderXY();

}  // namespace qvr::editor::matrix_t

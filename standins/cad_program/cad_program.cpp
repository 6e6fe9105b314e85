/*
 * Runs an add-in in this process: it checks the add-in's version first, then calls its main
 * function while the export hands out the table.
 */
#include "standins/cad_program/cad_program.h"

#include <stdexcept>

namespace qvr::standins {
namespace {

// The export has no argument through which it could learn this.
thread_local const QvrCadHost* offered_table = nullptr;

}  // namespace

// Gives null outside m_main, even during m_version, and on threads other than the one that runs
// RunAddin.
extern "C" __declspec(dllexport) const QvrCadHost* QvrGetCadHost() { return offered_table; }

void RunAddin(Library& addin, const QvrCadHost* table) {
  constexpr int kHostVersion = 1702;
  if (addin.CallWithNumber("m_version", kHostVersion) != kHostVersion) {
    throw std::runtime_error("the DLL is no add-in for this host");
  }
  offered_table = table;
  const std::optional<int> result = addin.CallWithNumber("m_main", 0);
  offered_table = nullptr;
  if (result != static_cast<int>(0x80000000)) throw std::runtime_error("m_main has failed");
}

}  // namespace qvr::standins

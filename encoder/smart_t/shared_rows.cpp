#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {

Layout LineNumber(Column column) {
  return {{"Nr.", column, Whole(), Byte(2), kNoBit, kNeverAbsent}};
}

}  // namespace qvr::encoder::smart_t

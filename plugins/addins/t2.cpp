/*
 * Names AddinT2 as the control that the shared m_main runs.
 */
#include "plugins/addins/exports.h"

namespace qvr::mastercam {

Description AddinOfThisDll() { return AddinT2(); }

}  // namespace qvr::mastercam

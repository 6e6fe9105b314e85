/*
 * Gives the shared m_main the description of this DLL's control.
 */
#include "plugins/addins/exports.h"

namespace qvr::mastercam {

Description AddinOfThisDll() { return Addin640MTPro(); }

}  // namespace qvr::mastercam

// Makes the program that links this a CAD host for add-ins.
#pragma once

#include "core/loader.h"
#include "standins/drawing/drawing.h"

namespace qvr::standins {

// Calls m_version and m_main, and for that time exports the table, which may be null. Throws when
// the add-in does not answer as one should.
void RunAddin(Library& addin, const QvrCadHost* table);

}  // namespace qvr::standins

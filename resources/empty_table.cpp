/*
 * Supplies the host's program resource table as an empty span.
 */
#include "host/resource.h"

namespace host {

std::span<const ResourceEntry> ProgramResourceTable() { return {}; }

}  // namespace host

#pragma once

namespace framework {

// The screen cursor as the forms set it: an hourglass while busy, else the normal arrow.
// Setting it is not nested: NormalCursor ends every hourglass.
void HourglassCursor();
void NormalCursor();

} // namespace framework

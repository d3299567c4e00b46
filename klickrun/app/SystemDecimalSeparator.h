#pragma once

namespace klickrun {

// The system locale's decimal separator, with which the variables are read
// and written; "." when the locale's is no single ASCII character.
char systemDecimalSeparator();

} // namespace klickrun

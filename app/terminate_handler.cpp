// A failure that no handler catches ends the program. The standard library's
// own way of ending then prints the failure's type, demangled, to a console
// that a windowed program does not have; its demangler alone is some 40 KiB
// of the program. This replaces it with a plain end.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx

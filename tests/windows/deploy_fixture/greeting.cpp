// A DLL that a fixture program imports, with a std::string across the
// boundary, so that both need the compiler's runtime DLLs.
#include <string>

__declspec(dllexport) std::string Greeting() { return "问候 from greeting.dll"; }

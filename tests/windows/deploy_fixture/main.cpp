// Prints what greeting.dll returns: it runs only where its DLLs were deployed.
#include <iostream>
#include <string>

__declspec(dllimport) std::string Greeting();

int main() { std::cout << Greeting() << "\n"; }

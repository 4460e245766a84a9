// Runs template PHP for compare_with_php.php: one case a line,
//   <r|f> <1 for UTF-8, 0 for GBK> <code in hex> <@me in hex>
// (r: runphp, f: function="…"), and prints for each
//   <printed value in hex> <1 if evaluated, else 0>
// Hex keeps GBK bytes and line breaks intact on the way.
#include <iostream>
#include <string>

#include "dedecms/php/template_code.h"

namespace {

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string ToHex(const std::string& bytes) {
    static const char* const kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

}  // namespace

int main() {
    using namespace zentaro::dedecms::php;
    std::string kind, utf8, code, me;
    while (std::cin >> kind >> utf8 >> code >> me) {
        // "-" stands for an empty hex string.
        DetachedHost host(1717214400, utf8 == "1");
        const std::string source = code == "-" ? "" : FromHex(code);
        const std::string value = me == "-" ? "" : FromHex(me);
        const Outcome outcome = kind == "r" ? RunPhp(source, value, host) : ApplyFunction(source, value, host);
        const std::string printed = ToHex(outcome.text);
        std::cout << (printed.empty() ? "-" : printed) << ' ' << (outcome.evaluated ? 1 : 0) << '\n';
    }
    return 0;
}

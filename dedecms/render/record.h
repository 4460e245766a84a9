// One row of fields as DedeCMS's PHP holds it: an ordered map of names to
// texts, where a database NULL is a key that `isset` does not see. Setting
// a name again keeps its first place, as a PHP array does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentaro::dedecms::render {

using FieldValue = std::optional<std::string>;

class Record {
public:
    // The value, or null when the name is absent or NULL (PHP's isset).
    const std::string* Find(std::string_view name) const {
        for (const auto& [key, value] : items_) {
            if (key == name) return value ? &*value : nullptr;
        }
        return nullptr;
    }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The value as PHP prints it: absent and NULL are "".
    std::string_view Text(std::string_view name) const {
        const std::string* v = Find(name);
        return v != nullptr ? std::string_view(*v) : std::string_view();
    }
    void Set(std::string_view name, FieldValue value) {
        for (auto& [key, old] : items_) {
            if (key == name) {
                old = std::move(value);
                return;
            }
        }
        items_.emplace_back(std::string(name), std::move(value));
    }
    const std::vector<std::pair<std::string, FieldValue>>& items() const { return items_; }
    bool empty() const { return items_.empty(); }

private:
    std::vector<std::pair<std::string, FieldValue>> items_;
};

}  // namespace zentaro::dedecms::render

#include "engine/model/ItemIndex.h"

#include <cstdio>
#include <exception>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"

namespace engine {

bool BuildItemIndex(Engine& e) {
    int first = e.ResumeIndex.IsNumber() ? static_cast<int>(e.ResumeIndex.Number()) : 1;
    if (first <= 1 || !e.ItemIndexText.IsText()) {
        e.ItemIndexText = "|";
        first = 1;
    }
    std::string text = e.ItemIndexText.Text();
    for (int n = first; n <= e.nItems; ++n) {
        const Item* item = e.Items[n];
        if (item && item->Tipo != "S") {
            char place[24];
            std::snprintf(place, sizeof place, "%4d", n);
            text += item->Name + "|" + place + "@|";
        }
        if (n < e.nItems && e.FrameBudgetSpent()) {
            e.ItemIndexText = text;
            e.ResumeIndex = n + 1;
            return false;
        }
    }
    e.ItemIndexText = text;
    e.ResumeIndex = Value::Unset();
    return true;
}

int FindItemIndex(const std::string& indexText, const std::string& id) {
    const std::string key = "|" + id + "|";
    std::string::size_type at = indexText.find(key);
    if (at == std::string::npos) return -1;
    const std::string::size_type from = at + key.size();
    std::string::size_type mark = indexText.find('@', from);
    if (mark == std::string::npos) return -1;
    // The field is four characters up to 9999 and wider beyond; spaces pad it in front.
    std::string field = indexText.substr(from, mark - from);
    std::string::size_type digits = field.find_first_not_of(' ');
    if (digits == std::string::npos || field.find_first_not_of("0123456789", digits) != std::string::npos) return -1;
    try {
        return std::stoi(field.substr(digits));
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace engine

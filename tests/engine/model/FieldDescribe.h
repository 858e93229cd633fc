/*
 * Turns a reference to a field into a short text. Describe hands the variant to std::visit, which
 * calls the Describer overload for the pointer type it holds. Numbers, flags and texts show their
 * value, while slots, pointers and lists show just whether they hold something. The overloads read
 * straight through the pointer, so the reference has to point at a live field.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/TaskTypes.h"

namespace enginetest {

// A field's value as a short text, so one table can hold defaults of every kind.
struct Describer {
        std::string operator()(int* v) const { return std::to_string(*v); }
        std::string operator()(engine::TaskState* v) const { return std::to_string(static_cast<int>(*v)); }
        std::string operator()(double* v) const { return engine::NumberToText(*v); }
        std::string operator()(bool* v) const { return *v ? "true" : "false"; }
        std::string operator()(std::string* v) const { return "\"" + *v + "\""; }
        std::string operator()(engine::Value* v) const {
            // Absence is answered first and without quotes, so it stays apart from a text that
            // happens to read unset.
            if (v->IsUnset()) return "unset";
            if (v->IsText()) return "\"" + v->Text() + "\"";
            return v->ToText();
        }
        std::string operator()(engine::ItemSlot* v) const { return v->index() == 0 ? "none" : "set"; }
        std::string operator()(engine::ClipPtr* v) const { return *v ? "set" : "none"; }
        std::string operator()(std::vector<std::string>* v) const { return v->empty() ? "empty" : "filled"; }
        std::string operator()(std::vector<double>* v) const { return v->empty() ? "empty" : "filled"; }
        std::string operator()(std::vector<engine::Item*>* v) const { return v->empty() ? "empty" : "filled"; }
        template <class T>
        std::string operator()(T** v) const {
            // Tests the field's own pointer without following it.
            return *v ? "set" : "none";
        }
        template <class T>
        std::string operator()(engine::List1<T>* v) const {
            return v->Empty() ? "empty" : "filled";
        }
};

inline std::string Describe(const engine::FieldRef& ref) { return std::visit(Describer{}, ref); }

}  // namespace enginetest

#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

enum class TaskState : int;

// Where one saved field lives in a record: a pointer to it, typed. The persistence code visits this
// to encode and decode the field; adding a kind here makes every visitor say how it handles it.
using FieldRef = std::variant<int*, double*, bool*, std::string*, Value*, ItemSlot*, Item**, Scene**, Friend**,
                              Task**, MovieCharacter**, Voice**, Dialog**, Gesture**, SortRule**, ClipPtr*,
                              List1<std::string>*, List1<Value>*, List1<Friend*>*, List1<MovieCharacter*>*, std::vector<std::string>*,
                              std::vector<double>*, Block**, std::vector<Item*>*, TaskState*>;

// The place in FieldRef of the pointer type P, or npos when FieldRef holds no such pointer.
template <class P, std::size_t At = 0>
constexpr std::size_t FieldKind() {
    if constexpr (At == std::variant_size_v<FieldRef>) return std::variant_npos;
    else if constexpr (std::is_same_v<std::variant_alternative_t<At, FieldRef>, P>) return At;
    else return FieldKind<P, At + 1>();
}

// One saved field: its name (the label under which it is saved) and how to reach it on a record.
template <class Record>
struct Field {
    std::string Name;
    std::function<FieldRef(Record&)> Bind;
    // Set for a field kept in a side record: reaches the field as it reads without making the
    // record. The save's writer reads through it only.
    std::function<FieldRef(Record&)> Peek;

    // Set for a field that is a data member of the record (Add): the place in FieldRef of the pointer
    // Bind gives, and the member, kept as a char member until the type its kind names takes it back.
    // A load reads such a field through them, without the call and the variant; npos for the others.
    std::size_t Kind = std::variant_npos;
    char Record::*Member = nullptr;

    FieldRef Read(Record& record) const { return Peek ? Peek(record) : Bind(record); }
    // The member as the T it is; only for a field whose Kind is FieldKind<T*>().
    template <class T>
    T* MemberOf(Record& record) const {
        return &(record.*reinterpret_cast<T Record::*>(Member));
    }
};

// The saved fields of one record class, in their declared order. The order is the property order
// of the save slot; one list serves writing, reading and remapping older saves.
template <class Record>
class FieldTable {
public:
    FieldTable() = default;

    // Adds a field bound to a data member. Names must be unique within a class.
    template <class Member>
    FieldTable& Add(std::string name, Member Record::*member) {
        if (Find(name)) throw std::logic_error("field table: field \"" + name + "\" declared twice");
        Field<Record>& field = fields_.emplace_back();
        field.Name = std::move(name);
        field.Bind = [member](Record& r) -> FieldRef { return &(r.*member); };
        if constexpr (FieldKind<Member*>() != std::variant_npos) {
            field.Kind = FieldKind<Member*>();
            field.Member = reinterpret_cast<char Record::*>(member);
        }
        return *this;
    }
    // Adds a field reached some other way (a field kept in a sub-record, say).
    FieldTable& AddBound(std::string name, std::function<FieldRef(Record&)> bind) {
        if (Find(name)) throw std::logic_error("field table: field \"" + name + "\" declared twice");
        fields_.push_back({std::move(name), std::move(bind), {}});
        return *this;
    }

    // Adds a field kept in a side record of the record (see SideRecord.h): `edit` and `read` are the
    // record's accessors of that side record. A load makes the side record; a save never does.
    template <class Side, class Member>
    FieldTable& AddSide(std::string name, Side& (Record::*edit)(), const Side& (Record::*read)() const,
                        Member Side::*member) {
        if (Find(name)) throw std::logic_error("field table: field \"" + name + "\" declared twice");
        fields_.push_back({std::move(name), [edit, member](Record& r) -> FieldRef { return &((r.*edit)().*member); },
                           [read, member](Record& r) -> FieldRef {
                               return &(const_cast<Side&>((r.*read)()).*member);
                           }});
        return *this;
    }

    const std::vector<Field<Record>>& Fields() const { return fields_; }
    int Count() const { return static_cast<int>(fields_.size()); }

    const Field<Record>* Find(const std::string& name) const {
        for (const auto& f : fields_)
            if (f.Name == name) return &f;
        return nullptr;
    }
    // 0-based place of the field, or -1.
    int IndexOf(const std::string& name) const {
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i].Name == name) return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        out.reserve(fields_.size());
        for (const auto& f : fields_) out.push_back(f.Name);
        return out;
    }
    // The field of that name on `record`; throws naming the field when the class has none.
    FieldRef Bind(Record& record, const std::string& name) const {
        const Field<Record>* f = Find(name);
        if (!f) throw std::out_of_range("field table: no saved field \"" + name + "\"");
        return f->Bind(record);
    }

private:
    std::vector<Field<Record>> fields_;
};

}  // namespace engine

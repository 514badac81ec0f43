#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Hexhold {

class OstrelDebugger;

// One member of the debugger shown by the console, registered once with its category: a method
// becomes a button, a method with a result a read-out, an int field an editable value, a property
// a label.
struct DebugMember {
    enum class Kind { Field, Property, Method, ReturnMethod };

    std::string Name;
    std::string Category;
    Kind MemberKind = Kind::Method;
    std::function<void(OstrelDebugger&)> Call;         // Method
    std::function<std::string(OstrelDebugger&)> Read;  // Property, ReturnMethod
    int OstrelDebugger::*Field = nullptr;              // Field
    std::string MethodAfterChange;                     // Field: called after its value changes

    static DebugMember Method(std::string name, std::string category, void (OstrelDebugger::*method)());
    static DebugMember ReturnMethod(std::string name, std::string category,
                                    std::string (OstrelDebugger::*method)() const);
    static DebugMember Property(std::string name, std::string category, std::string (OstrelDebugger::*getter)() const);
    static DebugMember IntField(std::string name, std::string category, int OstrelDebugger::*field,
                                std::string methodAfterChange = "");
};

// The members filed under one category, by kind, in registration order.
struct CategoryInfo {
    std::string CategoryName;
    std::vector<std::string> FieldNames;
    std::vector<std::string> PropertyNames;
    std::vector<std::string> MethodNames;
    std::vector<std::string> ReturnMethodNames;
};

}  // namespace Hexhold

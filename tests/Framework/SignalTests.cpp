/*
 * Checks the order in which a Signal calls its listeners, how it treats duplicates, and what
 * happens when listeners change the list or dispatch again during a dispatch. Each Listener
 * appends its name and the payload to a shared vector, so "a1" means that a was called with 1, and
 * the vector's order is the order of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Framework/Signal.h"

using Platform::Framework::Signal;

namespace {
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    // RemoveOther and AddOther need both pointers set, RemoveSelf only the signal; Record uses
    // neither.
    Signal<int>* signal = nullptr;
    Listener* other = nullptr;
    void Record(int v) { calls->push_back(name + std::to_string(v)); }
    void RemoveOther(int v) {
        Record(v);
        signal->RemoveListener(other, &Listener::Record);
    }
    void AddOther(int v) {
        Record(v);
        signal->AddListener(other, &Listener::Record);
    }
    void RemoveSelf(int v) {
        Record(v);
        signal->RemoveListener(this, &Listener::RemoveSelf);
    }
};
}  // namespace

TEST(Signal, DispatchesInOrderOfAdditionOncePerPair) {
    std::vector<std::string> calls;
    Signal<int> signal;
    Listener a{&calls, "a"}, b{&calls, "b"};
    signal.AddListener(&b, &Listener::Record);
    signal.AddListener(&a, &Listener::Record);
    // The repeat does not move b to the back either, which is why b1 is still expected ahead of
    // a1.
    signal.AddListener(&b, &Listener::Record);  // the same pair again is one listener
    signal.Dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1"}));
    signal.RemoveListener(&b, &Listener::Record);
    signal.RemoveListener(&b, &Listener::Record);  // never added (any more): harmless
    signal.Dispatch(2);
    EXPECT_EQ(calls.back(), "a2");
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(Signal, ChangesDuringADispatchAreSafe) {
    struct Case {
        const char* name;
        void (Listener::*first)(int);
        std::vector<std::string> firstDispatch, secondDispatch;
    };
    // The second dispatch repeats the change: removing b again does nothing, and adding b again
    // does not make it run twice. In the last row b still gets 1, so a listener that removes
    // itself must not make the next one be skipped.
    const Case cases[] = {
        {"removing a later listener skips it at once", &Listener::RemoveOther, {"a1"}, {"a2"}},
        {"adding a listener calls it from the next dispatch", &Listener::AddOther, {"a1"}, {"a2", "b2"}},
        {"removing itself", &Listener::RemoveSelf, {"a1", "b1"}, {"b2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        Signal<int> signal;
        Listener a{&calls, "a", &signal}, b{&calls, "b", &signal};
        a.other = &b;
        signal.AddListener(&a, c.first);
        // For AddOther, b has to start outside the list. If it were there already, it would be
        // called in the first dispatch and b1 would appear.
        if (c.first != &Listener::AddOther) signal.AddListener(&b, &Listener::Record);
        signal.Dispatch(1);
        EXPECT_EQ(calls, c.firstDispatch);
        calls.clear();
        signal.Dispatch(2);
        EXPECT_EQ(calls, c.secondDispatch);
    }
}

TEST(Signal, RemoveAllOfAnObjectAndNestedDispatch) {
    std::vector<int> seen;
    Signal<int> signal;
    int owner = 0;
    // The address of owner serves only as a key for removing its listeners later; its value is
    // never read. Two functions under one owner are kept as two listeners.
    signal.AddListener(&owner, [&](int v) {
        seen.push_back(v);
        if (v == 1) signal.Dispatch(2);  // a dispatch inside a dispatch reaches every listener
    });
    signal.AddListener(&owner, [&](int v) { seen.push_back(v * 10); });
    signal.Dispatch(1);
    // The first listener notes 1 and dispatches 2, which runs both listeners to their end and adds
    // 2 and 20. Only then does the outer dispatch reach the second listener, which adds 10. The
    // test for 1 stops the recursion there.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 10}));
    signal.RemoveAllListeners(&owner);
    signal.Dispatch(3);
    EXPECT_EQ(seen.size(), 4u);
}

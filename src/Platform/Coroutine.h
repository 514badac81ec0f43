#pragma once
// The one place that includes coroutine support: the standard header where it exists, otherwise the
// experimental one of older libc++ (the browser build), with the names brought into `Platform::co`.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Platform::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace Platform::co
#else
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#include <experimental/coroutine>
#pragma clang diagnostic pop
namespace Platform::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Platform::co
#endif

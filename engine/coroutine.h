#pragma once
// The coroutine support types as `engine::coro::…`: from <coroutine>, or from the older
// experimental header where the standard library has only that one (Emscripten's libc++).
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace engine {
namespace coro = std::experimental;
}
#endif

/*
 * Records the call stack when an Error is made and prints it later in a banner. The constructor
 * stores bare addresses; looking up their names waits until `printErrorBanner` passes them to
 * `describe`.
 */
#include "engine/platform/Error.h"

#include "base/Console.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <memory>

namespace tolvane {
namespace {

std::vector<void*> callsSoFar() {
    // A deeper stack loses its outermost calls. Without the banner's kOwnCalls, at most 30 are
    // printed.
    constexpr int kMostCalls = 32;
    std::vector<void*> calls(kMostCalls);
    calls.resize(backtrace(calls.data(), kMostCalls));
    return calls;
}

std::string describe(void* call) {
    Dl_info info{};
    if (dladdr(call, &info) == 0) {
        return "?";
    }
    if (info.dli_sname == nullptr) {
        return fmt::format("{}+{:#x}", info.dli_fname, static_cast<char*>(call) - static_cast<char*>(info.dli_fbase));
    }
    // A name that isn't mangled, such as that of a C function, gives null here and is returned as
    // it is. The demangled text comes from malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), std::free};
    return name ? name.get() : info.dli_sname;
}

} // namespace

Error::Error(const std::string& message) : std::runtime_error(message), calls_(callsSoFar()) {}

void printErrorBanner(const std::exception& error) {
    // The first two calls are the tracing itself.
    constexpr std::size_t kOwnCalls = 2;
    const std::string dashes(40, '-');
    const auto* traced = dynamic_cast<const Error*>(&error);
    const auto calls = traced != nullptr ? traced->calls() : callsSoFar();

    console::print(dashes);
    console::print(fmt::format("QUIB ERROR: {}\n", error.what()));
    console::print("stack traceback:");
    for (std::size_t i = kOwnCalls; i < calls.size(); ++i) {
        console::print("\t" + describe(calls[i]));
    }
    console::print(dashes);
}

} // namespace tolvane

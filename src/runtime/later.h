// The one way the runtime puts off making something: a screen's art, a room's tables, a widget
// class's parts and a look each wait as a Later, kept by what it will fill, until an `ensure...`
// call runs it once and drops it. Start-up then makes only what it passes through.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace rt {

template <typename Signature>
class Later;

// A plain function over a copy of what it captured. The game has some five hundred of them, so
// each costs no more code than the call it wraps (a std::function would bring a manager of its
// own for every one): a maker captures references, pointers and plain values only, kept in
// place when they are few and in a block of their own otherwise.
template <typename Result, typename... Args>
class Later<Result(Args...)> {
 public:
  Later() = default;
  template <typename Make, typename = std::enable_if_t<!std::is_same_v<std::decay_t<Make>, Later>>>
  Later(Make make) {  // NOLINT: a maker is made from the lambda it wraps
    static_assert(std::is_trivially_copyable_v<Make> && std::is_trivially_destructible_v<Make>,
                  "a maker captures references, pointers and plain values only");
    static_assert(alignof(Make) <= alignof(std::max_align_t), "a maker's captures are plainly aligned");
    size_ = sizeof(Make);
    ::new (place()) Make(make);
    run_ = [](const void* state, Args... args) -> Result {
      return (*static_cast<const Make*>(state))(std::forward<Args>(args)...);
    };
  }
  Later(const Later& other) { copyFrom(other); }
  Later(Later&& other) noexcept { takeFrom(other); }
  Later& operator=(const Later& other) {
    if (this != &other) {
      release();
      copyFrom(other);
    }
    return *this;
  }
  Later& operator=(Later&& other) noexcept {
    if (this != &other) {
      release();
      takeFrom(other);
    }
    return *this;
  }
  ~Later() { release(); }

  // Whether something still waits to be made.
  explicit operator bool() const { return run_ != nullptr; }
  // Runs the maker once, and drops it first: whoever asks while it runs finds nothing waiting.
  Result run(Args... args) {
    const Later make = std::move(*this);
    return make.run_(make.state(), std::forward<Args>(args)...);
  }

 private:
  static constexpr std::size_t kInPlace = 64;
  [[nodiscard]] bool onHeap() const { return size_ > kInPlace; }
  void* place() {
    if (size_ > kInPlace) heap_ = ::operator new(size_);
    return onHeap() ? heap_ : static_cast<void*>(inPlace_);
  }
  [[nodiscard]] const void* state() const { return onHeap() ? heap_ : static_cast<const void*>(inPlace_); }
  void copyFrom(const Later& other) {
    run_ = other.run_;
    size_ = other.size_;
    if (run_) std::memcpy(place(), other.state(), size_);
  }
  void takeFrom(Later& other) {
    run_ = other.run_;
    size_ = other.size_;
    if (onHeap()) {
      heap_ = other.heap_;
    } else if (run_) {
      std::memcpy(inPlace_, other.inPlace_, size_);
    }
    other.run_ = nullptr;
    other.size_ = 0;
  }
  void release() {
    if (onHeap()) ::operator delete(heap_);
    run_ = nullptr;
    size_ = 0;
  }

  Result (*run_)(const void*, Args...) = nullptr;
  std::size_t size_ = 0;
  union {
    alignas(std::max_align_t) unsigned char inPlace_[kInPlace];
    void* heap_;
  };
};

}  // namespace rt

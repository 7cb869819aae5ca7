#pragma once
// An owning smart pointer for Ref objects held outside the scene tree.
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { safeRetain(p_); }  // NOLINT: implicit on purpose, like a raw pointer
    RefPtr(const RefPtr& o) : p_(o.p_) { safeRetain(p_); }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { safeRelease(p_); }
    RefPtr& operator=(T* p) {
        safeRetain(p);
        safeRelease(p_);
        p_ = p;
        return *this;
    }
    RefPtr& operator=(const RefPtr& o) { return *this = o.p_; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            safeRelease(p_);
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { *this = nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace engine

#pragma once
// The one instance of T, built on first use (the build is guarded, so two first calls cannot both make
// it) and destroyed at program exit. T derives from SingleTon<T> and has a default constructor.
template <class T>
class SingleTon {
public:
    virtual ~SingleTon() = default;
    static T* getInstance() {
        static T instance;
        return &instance;
    }
};

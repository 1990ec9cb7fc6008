#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Free functions on lists the game's rules are written with: the first and the last element, a reversed
// copy, taking the first element off, and whole or ranged copies. Each is total: an empty list gives the
// element type's default value (an empty pointer, 0) instead of failing, and a range past the end is padded.
namespace game::CollectionExtensions {

/// The last element, or the default value when the list is empty.
template <class T>
T LastValue(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

/// The first element, or the default value when the list is empty.
template <class T>
T FirstValue(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

/// A new list with the elements in reverse order.
template <class T>
std::vector<T> Inverted(const std::vector<T>& list) {
    return std::vector<T>(list.rbegin(), list.rend());
}

/// Removes and returns the first element; the default value when the list is empty.
template <class T>
T PopFirst(std::vector<T>& list) {
    if (list.empty()) return T{};
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

/// A shallow copy of the list (pointers are shared, not cloned).
template <class T>
std::vector<T> Copy(const std::vector<T>& list) {
    return list;
}

/// A new list of exactly `length` elements copied from `sourceIndex` on. Positions past the end of the
/// source keep the default value, so a range that runs over the end never reads outside the list.
template <class T>
std::vector<T> Copy(const std::vector<T>& array, std::size_t sourceIndex, std::size_t length) {
    std::vector<T> copy(length);
    for (std::size_t i = 0; i < length && sourceIndex + i < array.size() && sourceIndex + i >= sourceIndex; ++i)
        copy[i] = array[sourceIndex + i];
    return copy;
}

}  // namespace game::CollectionExtensions

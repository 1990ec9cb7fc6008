#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::true_type_detail {

/// A table of the file: where it starts and how long it is, both already known to lie in the file.
struct Table {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

/// Big-endian reads that never leave the bytes; a read past the end gives 0 and the check that asked
/// for it has already failed, since every check bounds its reads first.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : _bytes(bytes) {}

    std::uint64_t Size() const { return _bytes.size(); }
    bool Has(std::uint64_t position, std::uint64_t count) const {
        return position <= Size() && count <= Size() - position;
    }
    std::uint32_t U16(std::uint64_t position) const {
        if (!Has(position, 2)) return 0;
        return (Byte(position) << 8) | Byte(position + 1);
    }
    std::uint32_t U32(std::uint64_t position) const {
        if (!Has(position, 4)) return 0;
        return (Byte(position) << 24) | (Byte(position + 1) << 16) | (Byte(position + 2) << 8) | Byte(position + 3);
    }
    bool TagIs(std::uint64_t position, const char* tag) const {
        return Has(position, 4) && _bytes.substr(static_cast<std::size_t>(position), 4) == std::string_view(tag, 4);
    }

private:
    std::uint32_t Byte(std::uint64_t position) const {
        return static_cast<unsigned char>(_bytes[static_cast<std::size_t>(position)]);
    }

    std::string_view _bytes;
};

}  // namespace engine::true_type_detail

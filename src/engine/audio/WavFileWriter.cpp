/*
 * Streams float samples to disk as 16-bit PCM behind a 44-byte WAV header. Open writes the header
 * with zero lengths, Write appends samples and counts them, and Close goes back to the start to
 * write the header again with the final lengths. This needs a file that can seek.
 */
#include "engine/audio/WavFileWriter.h"

#include <cmath>
#include <vector>

namespace engine {

namespace wav_file_writer_detail {

// Shifting the bytes out gives the little-endian order WAV requires on any host: 44100 is written
// as 44 AC 00 00 in hex.
void PutU32(std::ofstream& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value & 0xffu), static_cast<char>((value >> 8) & 0xffu),
                           static_cast<char>((value >> 16) & 0xffu), static_cast<char>((value >> 24) & 0xffu)};
    out.write(bytes, 4);
}

void PutU16(std::ofstream& out, std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xffu), static_cast<char>((value >> 8) & 0xffu)};
    out.write(bytes, 2);
}

}  // namespace wav_file_writer_detail

WavFileWriter::~WavFileWriter() {
    Close();
}

bool WavFileWriter::Open(const std::string& path, int sampleRate, int channels) {
    Close();
    if (sampleRate <= 0 || channels <= 0) return false;
    _out.open(path, std::ios::binary | std::ios::trunc);
    if (!_out) return false;
    _sampleRate = sampleRate;
    _channels = channels;
    _samples = 0;
    WriteHeader();
    return static_cast<bool>(_out);
}

void WavFileWriter::WriteHeader() {
    namespace d = wav_file_writer_detail;
    const auto dataBytes = static_cast<std::uint32_t>(_samples * 2);
    _out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes, hence 36 of the 44. For 96000 samples, the
    // data is 192000 bytes and this field 192036.
    d::PutU32(_out, 36u + dataBytes);
    _out.write("WAVEfmt ", 8);
    d::PutU32(_out, 16u);
    d::PutU16(_out, 1u);  // PCM
    d::PutU16(_out, static_cast<std::uint16_t>(_channels));
    d::PutU32(_out, static_cast<std::uint32_t>(_sampleRate));
    d::PutU32(_out, static_cast<std::uint32_t>(_sampleRate * _channels * 2));
    d::PutU16(_out, static_cast<std::uint16_t>(_channels * 2));
    d::PutU16(_out, 16u);
    _out.write("data", 4);
    d::PutU32(_out, dataBytes);
}

void WavFileWriter::Write(std::span<const float> interleaved) {
    if (!_out.is_open()) return;
    std::vector<char> bytes;
    bytes.reserve(interleaved.size() * 2);
    for (float sample : interleaved) {
        // Infinities are caught by the range tests and become 1 or -1, so only NaN falls through
        // to silence.
        const float clamped = sample > 1.0f ? 1.0f : (sample < -1.0f ? -1.0f : (std::isfinite(sample) ? sample : 0.0f));
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        const auto bits = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<char>(bits & 0xffu));
        bytes.push_back(static_cast<char>((bits >> 8) & 0xffu));
    }
    _out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Counts single samples, not frames; FramesWritten divides by the channels.
    _samples += static_cast<std::int64_t>(interleaved.size());
}

bool WavFileWriter::Close() {
    if (!_out.is_open()) return true;
    _out.seekp(0);
    WriteHeader();
    _out.flush();
    // Read after the flush, so buffered bytes have been handed over, and before close. Stream
    // errors stick, so a failed earlier Write shows here too.
    const bool good = static_cast<bool>(_out);
    _out.close();
    return good;
}

}  // namespace engine

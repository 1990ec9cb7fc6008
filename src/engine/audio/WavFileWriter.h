#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace engine {

/// Writes interleaved float frames as a 16-bit PCM WAV file, as they come, so a long session never sits
/// in memory: what the mixer played, for a designer to listen to and for tests to measure.
///
/// Made by the app that was asked for the file (`--audio-out`); `Close` (or the destructor) writes the
/// lengths into the header. Samples are clamped to [-1, 1].
class WavFileWriter {
public:
    WavFileWriter() = default;
    ~WavFileWriter();
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;

    /// Creates (or empties) the file and writes a header; false when the file cannot be written.
    bool Open(const std::string& path, int sampleRate, int channels);
    bool IsOpen() const { return _out.is_open(); }
    void Write(std::span<const float> interleaved);
    /// Finishes the header; false when anything could not be written.
    bool Close();
    std::int64_t FramesWritten() const { return _channels > 0 ? _samples / _channels : 0; }

private:
    void WriteHeader();

    std::ofstream _out;
    int _sampleRate = 0;
    int _channels = 0;
    std::int64_t _samples = 0;
};

}  // namespace engine

/*
 * Reports analytics events to a sink and compares the bytes of the file it appends to, one JSON
 * object per line. Reports stay in memory until Flush or the sink's destruction writes them, and
 * lines that could not be written are kept for a later flush. Each test works in a temporary
 * folder of its own.
 */
#include "engine/services/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace json_lines_analytics_sink_tests {

namespace fs = std::filesystem;
using engine::AnalyticsParameters;
using engine::JsonLinesAnalyticsSink;
using engine::JsonValue;

// Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as an
// empty string, not as an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class JsonLinesAnalyticsSinkTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart. Clearing first removes what an
    // interrupted run with the same id may have left.
    void SetUp() override {
        _root = fs::temp_directory_path() / ("ua-analytics-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    void TearDown() override { fs::remove_all(_root); }
    fs::path _root;
};

TEST_F(JsonLinesAnalyticsSinkTest, EventsAreAppendedAtTheFlushOneLineEachWithTheParametersInOrder) {
    const fs::path file = _root / "analytics.jsonl";
    std::ofstream(file, std::ios::binary) << "{\"event\":\"from an earlier run\",\"parameters\":{}}\n";
    {
        // The inner block ends the sink's life before the final read. Last is reported after the
        // Flush, so its line can reach the file only through the destructor.
        JsonLinesAnalyticsSink sink(file.string());
        sink.Report("Task", AnalyticsParameters{{"region", JsonValue("2")}, {"id", JsonValue("9")}});
        sink.Report("24h", AnalyticsParameters{{"24h_count ", JsonValue(3)}, {"a", JsonValue(true)}});
        EXPECT_EQ(ReadFile(file), "{\"event\":\"from an earlier run\",\"parameters\":{}}\n");
        sink.Flush();
        sink.Report("Last", {});
    }
    EXPECT_EQ(ReadFile(file),
              "{\"event\":\"from an earlier run\",\"parameters\":{}}\n"
              "{\"event\":\"Task\",\"parameters\":{\"region\":\"2\",\"id\":\"9\"}}\n"
              "{\"event\":\"24h\",\"parameters\":{\"24h_count \":3,\"a\":true}}\n"
              "{\"event\":\"Last\",\"parameters\":{}}\n");
}

TEST_F(JsonLinesAnalyticsSinkTest, AnAppendThatFailsIsLoggedAndTheLinesWaitForTheNextFlush) {
    const fs::path file = _root / "analytics.jsonl";
    fs::create_directories(file);  // a folder where the file should be
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    JsonLinesAnalyticsSink sink(file.string());
    sink.Report("Kept", {});
    sink.Flush();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    // The folder is empty, so it can be removed and the path becomes writable. The retry must
    // write the line exactly once, neither lost nor doubled.
    fs::remove(file);
    sink.Flush();
    EXPECT_EQ(ReadFile(file), "{\"event\":\"Kept\",\"parameters\":{}}\n");
}

}  // namespace json_lines_analytics_sink_tests

/*
 * Helpers for the trace tests. TestPicture keeps packed 32-bit pixels with the alpha forced opaque
 * and hands them out as a view whose stride is the width. RecordingObserver logs each callback,
 * keeps cancel checks and finished rows apart by pass, and answers one chosen cancel check with
 * true.
 */
#pragma once

#include "platform/imageview.h"
#include "tracing/traceobserver.h"

#include <cstdint>
#include <vector>

// A picture drawn in code for the trace tests.
struct TestPicture {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    TestPicture(int w, int h, Color fill = 0)
        : width(w), height(h),
          pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xff000000u | fill) {}
    void set(int x, int y, Color c) {
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)] = 0xff000000u | c;
    }
    void fill(int y, int fromX, int toX, Color c) {
        for (int x = fromX; x <= toX; ++x)
            set(x, y, c);
    }
    ImageView view() const { return {pixels.data(), width, height, width}; }
};

// Records every call and cancels when asked about one row of one pass (0 detection,
// 1 sampling; the pass changes at lineTraced).
struct RecordingObserver : TraceObserver {
    int cancelPass = -1;
    int cancelRow = -1;

    int pass = 0;
    int nextRow = 0;
    std::vector<int> cancelChecks[2];
    std::vector<int> rowsDone[2];
    std::vector<int> progressRows;
    int lineTracedCalls = 0;

    // nextRow is one past the last row reported done, so a cancelRow of 0 matches the checks made
    // before any row of that pass finishes.
    bool cancelRequested() override {
        cancelChecks[pass].push_back(nextRow);
        return pass == cancelPass && nextRow == cancelRow;
    }
    void rowDone(int row) override {
        rowsDone[pass].push_back(row);
        nextRow = row + 1;
    }
    void progress(int row) override { progressRows.push_back(row); }
    // Moves to pass 1 at row 0; a later call leaves it in pass 1.
    void lineTraced(const LineTrace &) override {
        ++lineTracedCalls;
        pass = 1;
        nextRow = 0;
    }
};

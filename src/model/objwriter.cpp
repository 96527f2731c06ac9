#include "model/objwriter.h"

#include <charconv>
#include <cstdint>

namespace {

class FaceWriter {
  public:
    FaceWriter(std::string &out) : out_(out) {}

    // Each line is put together on the stack and appended at once: appending its pieces one
    // by one costs more than writing them.
    void face(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
        char line[2 + 1 + 4 * 21 + 1]; // "g\n", "f", four numbers of up to 20 characters
        char *const end = line + sizeof line;
        char *at = line;
        // Every face after the first stands in a group of its own.
        if (any_) {
            *at++ = 'g';
            *at++ = '\n';
        }
        any_ = true;
        *at++ = 'f';
        for (const std::int64_t number : {a, b, c, d}) {
            *at++ = ' ';
            at = std::to_chars(at, end, number).ptr;
        }
        *at++ = '\n';
        out_.append(line, at);
    }
    bool any() const { return any_; }

  private:
    std::string &out_;
    bool any_ = false;
};

} // namespace

ModelFileText modelFileText(KeptModel model, bool closedScan) {
    ModelFileText file;
    std::string &out = file.text;
    const std::int64_t n = model.count();
    const std::int64_t size = model.ringSize;
    // The text is the vertex lines with the header put in front. Room for the face lines (up to
    // 32 bytes a vertex) is made first, so they go on without the text growing again.
    out = std::move(model.vertexLines);
    out.reserve(64 + out.size() + static_cast<std::size_t>(n) * 32);
    out.insert(0, "# Object created by Tolvex\n\no Tolvex Object\n\n");
    out += "\ng\nusemtl Surface\n";

    FaceWriter faces(out);
    const std::int64_t whole = size > 0 ? n - n % size : 0; // faces join whole rings only
    const auto valid = [&](std::int64_t k) { return bool(model.valid[std::size_t(k - 1)]); };
    // A closing face of a ring of one or two vertices would repeat a vertex or double a face.
    const bool closing = closedScan && size >= 3;
    for (std::int64_t m = 1; size > 0 && m <= whole - size; ++m) {
        if (m % size != 0) {
            if (valid(m) && valid(m + 1) && valid(m + size + 1) && valid(m + size))
                faces.face(m, m + size, m + size + 1, m + 1);
        } else if (closing && valid(m) && valid(m - size + 1) && valid(m + 1) && valid(m + size)) {
            faces.face(m, m + size, m + 1, m - size + 1);
        }
    }
    file.hasFaces = faces.any();
    return file;
}

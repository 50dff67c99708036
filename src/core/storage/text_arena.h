#pragma once

#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace norvane::storage {

// Large blocks that hold the texts of many table rows back to back. Loading a table then makes a
// few dozen allocations instead of one per row, and dropping the table frees them at once. Text
// is placed at the tail of the newest block; a block is given back only when nothing points into
// it any more (the owner says so through releaseUnused).
class TextArena {
public:
    TextArena() = default;
    ~TextArena();
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;
    TextArena(TextArena&& other) noexcept { adopt(other); }
    TextArena& operator=(TextArena&& other) noexcept {
        if (this != &other) {
            releaseUnused([](auto) {});
            adopt(other);
        }
        return *this;
    }

    // The free tail of the newest block, at least `units` long: a new, larger block when the
    // newest one has too little room left. Whatever was written to an earlier tail and not yet
    // committed stays where it was; the caller copies what it needs.
    char16_t* tail(qsizetype units);
    // Makes the next new block hold at least `units`: a reader that knows roughly how much text
    // is coming gets it in one block.
    void expect(qsizetype units) { m_nextSize = std::max<qsizetype>(units, 256); }
    // How many units the newest block has free after its text in use.
    qsizetype tailRoom() const {
        return m_blocks.empty() ? 0 : m_blocks.back().capacity - m_blocks.back().used;
    }
    // Marks the newest block's text up to `end` (inside its tail) as in use.
    void commit(const char16_t* end);

    // Frees every block that none of the texts still in use points into. `forEachText(mark)`
    // calls mark(pointer) for the start of every text the owner still holds.
    template <typename ForEachText> void releaseUnused(ForEachText forEachText) {
        if (m_blocks.empty())
            return;
        std::vector<char> used(m_blocks.size(), 0);
        forEachText([&](const void* text) {
            const auto* p = static_cast<const char16_t*>(text);
            for (size_t i = 0; i < m_blocks.size(); ++i)
                if (p >= m_blocks[i].data && p < m_blocks[i].data + m_blocks[i].capacity) {
                    used[i] = 1;
                    break;
                }
        });
        releaseBlocks(used);
    }
    bool isEmpty() const { return m_blocks.empty(); }
    // Takes over every block of `other`, which is left empty.
    void adopt(TextArena& other);

private:
    struct Block {
        char16_t* data = nullptr;
        qsizetype capacity = 0;
        qsizetype used = 0;
    };
    void releaseBlocks(const std::vector<char>& used);
    static Block allocateBlock(qsizetype units);
    static void freeBlock(Block& block);

    std::vector<Block> m_blocks;
    qsizetype m_nextSize = 32 * 1024; // units; doubles with every block up to a limit
};

} // namespace norvane::storage

#include "storage/text_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace norvane::storage {

namespace {

constexpr qsizetype kLargestStep = qsizetype(8) * 1024 * 1024; // units (16 MB)
constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

// A big table's text fills tens of megabytes at once. Asking the kernel for huge pages there
// turns thousands of page faults into a few dozen; small blocks keep ordinary pages so small
// tables do not hold 2 MB each.
void preferHugePages(char16_t* data, qsizetype units) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(data + units) & ~(kHugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(units);
#endif
}

} // namespace

TextArena::~TextArena() {
    for (Block& block : m_blocks)
        freeBlock(block);
}

TextArena::Block TextArena::allocateBlock(qsizetype units) {
    Block block;
    block.data = static_cast<char16_t*>(std::malloc(size_t(units) * sizeof(char16_t)));
    if (!block.data)
        throw std::bad_alloc();
    block.capacity = units;
    if (units * qsizetype(sizeof(char16_t)) >= qsizetype(2 * kHugePage))
        preferHugePages(block.data, units);
    return block;
}

void TextArena::freeBlock(Block& block) {
    std::free(block.data);
    block.data = nullptr;
}

char16_t* TextArena::tail(qsizetype units) {
    if (!m_blocks.empty()) {
        Block& last = m_blocks.back();
        if (last.capacity - last.used >= units)
            return last.data + last.used;
    }
    const qsizetype size = std::max(m_nextSize, units);
    m_nextSize = std::min(2 * m_nextSize, kLargestStep);
    m_blocks.push_back(allocateBlock(size));
    return m_blocks.back().data;
}

void TextArena::releaseBlocks(const std::vector<char>& used) {
    std::vector<Block> kept;
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        if (used[i])
            kept.push_back(m_blocks[i]);
        else
            freeBlock(m_blocks[i]);
    }
    m_blocks = std::move(kept);
}

void TextArena::adopt(TextArena& other) {
    // The newest block stays last: its free tail is where text goes next.
    m_blocks.insert(m_blocks.begin(), other.m_blocks.begin(), other.m_blocks.end());
    other.m_blocks.clear();
}

void TextArena::commit(const char16_t* end) {
    Block& last = m_blocks.back();
    last.used = end - last.data;
}

} // namespace norvane::storage

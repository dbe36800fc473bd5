// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "OperatingSystem.h"

#include <fstream>
#include <iterator>

#if defined(__unix__) && __has_include(<sys/mman.h>)
#define KELMORY_MAPPED_FILES 1
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kelmory {

namespace {

#if defined(KELMORY_MAPPED_FILES)
// Closes a file descriptor however the mapping goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};
#endif

} // namespace

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    std::shared_ptr<MappedFile> opened(new MappedFile);
#if defined(KELMORY_MAPPED_FILES)
    // Without waiting, should the file be a pipe that nothing writes to.
    const Descriptor descriptor{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat status {};
    if (descriptor.fd < 0 || ::fstat(descriptor.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size == 0) {
        return opened; // nothing to map
    }
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor.fd, 0);
    if (mapping != MAP_FAILED) {
        opened->data_ = static_cast<const std::uint8_t*>(mapping);
        opened->size_ = size;
        opened->mapped_ = true;
        return opened;
    }
#endif
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    opened->read_.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        return nullptr;
    }
    opened->data_ = opened->read_.data();
    opened->size_ = opened->read_.size();
    return opened;
}

MappedFile::~MappedFile() {
#if defined(KELMORY_MAPPED_FILES)
    if (mapped_) {
        ::munmap(const_cast<std::uint8_t*>(data_), size_);
    }
#endif
}

void MappedFile::ReleaseMemory() const {
#if defined(KELMORY_MAPPED_FILES)
    if (mapped_) {
        // The mapping is read-only and never written: dropping its pages loses nothing.
        ::madvise(const_cast<std::uint8_t*>(data_), size_, MADV_DONTNEED);
    }
#endif
}

void RunAtIdlePriority() {
#if defined(__linux__)
    // On Linux both apply to the calling thread alone.
    const sched_param lowest{};
    if (::sched_setscheduler(0, SCHED_IDLE, &lowest) != 0) {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
    }
#endif
}

void ReturnFreeHeap() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // Setting the limits at all keeps glibc from raising them.
    constexpr int LargeBlock = 256 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, LargeBlock);
    ::mallopt(M_TRIM_THRESHOLD, 2 * LargeBlock);
#endif
}

} // namespace kelmory

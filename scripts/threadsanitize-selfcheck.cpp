// Two races planted for scripts/threadsanitize.sh to find, as a check of the
// way it sorts the sanitizer's reports: a plain field, and the bytes of a
// QByteArray that one thread fills while another copies them, both accesses
// made inside Qt's library (memset and memcpy called from libQt6Core) on
// behalf of this program's code. Neither is guarded by anything; the
// threads only wait for each other through a relaxed flag, which orders
// nothing for the sanitizer.
#include <QByteArray>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

struct Planted
{
    int plantedField = 0;
    QByteArray plantedBytes;
};

std::atomic<int> g_started{0};

__attribute__((noinline)) void writePlantedField(Planted &planted, int value)
{
    planted.plantedField = value;
}

__attribute__((noinline)) int readPlantedField(const Planted &planted)
{
    return planted.plantedField;
}

__attribute__((noinline)) void writePlantedBytes(Planted &planted, char value)
{
    planted.plantedBytes.fill(value);
}

__attribute__((noinline)) qsizetype readPlantedBytes(const Planted &planted)
{
    const QByteArray copy(planted.plantedBytes.constData(), planted.plantedBytes.size());
    return copy.count('b');
}

} // namespace

int main()
{
    Planted planted;
    planted.plantedBytes = QByteArray(1 << 16, 'a');
    std::thread writer([&planted] {
        g_started.fetch_add(1, std::memory_order_relaxed);
        while (g_started.load(std::memory_order_relaxed) < 2) {
        }
        for (int n = 0; n < 200; ++n) {
            writePlantedField(planted, n);
            writePlantedBytes(planted, char('a' + n % 26));
        }
    });
    g_started.fetch_add(1, std::memory_order_relaxed);
    while (g_started.load(std::memory_order_relaxed) < 2) {
    }
    long long seen = 0;
    for (int n = 0; n < 200; ++n) {
        seen += readPlantedField(planted);
        seen += readPlantedBytes(planted);
    }
    writer.join();
    std::printf("%lld\n", seen);
    return 0;
}

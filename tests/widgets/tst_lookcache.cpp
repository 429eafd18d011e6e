#include "widgets/lookcache.h"

#include <QTest>

#include <vector>

class TestLookCache : public QObject
{
    Q_OBJECT
private slots:
    void looksCycledWithinTheCountAreDrawnOnce();
    void aNewLookBeyondTheCountReplacesTheOldest();
};

namespace {

// Draws a one-pixel picture and remembers which look it was drawn for.
struct Drawer
{
    std::vector<int> drawn;
    auto forLook(int look)
    {
        return [this, look] {
            drawn.push_back(look);
            return QPixmap(1, 1);
        };
    }
};

} // namespace

// A band button shows grey, its selection, Auto's green and another radio's red in turn.
void TestLookCache::looksCycledWithinTheCountAreDrawnOnce()
{
    LookCache<int, 4> cache;
    Drawer drawer;
    for (int round = 0; round < 3; ++round)
        for (int look : { 1, 2, 3, 4 })
            cache.picture(look, drawer.forLook(look));
    QCOMPARE(drawer.drawn, (std::vector<int> { 1, 2, 3, 4 }));
}

void TestLookCache::aNewLookBeyondTheCountReplacesTheOldest()
{
    LookCache<int, 2> cache;
    Drawer drawer;
    for (int look : { 1, 2, 3, 2, 1 })
        cache.picture(look, drawer.forLook(look));
    QCOMPARE(drawer.drawn, (std::vector<int> { 1, 2, 3, 1 }));
}

QTEST_MAIN(TestLookCache)
#include "tst_lookcache.moc"

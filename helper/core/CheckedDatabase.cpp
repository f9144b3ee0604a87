/*
 * Queues functions while a check goes on, then runs or drops them when it answers. The number from
 * checking() must come back through answered(), or the queue stays held.
 */
#include "CheckedDatabase.h"

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

namespace {

struct AfterCheck
{
    QPointer<QObject> context;
    std::function<void()> function;
};

// The check going on (0: none) and the last one begun.
int going = 0;
int begun = 0;
std::vector<AfterCheck> afterCheck;

} // namespace

int CheckedDatabase::checking()
{
    going = ++begun;
    afterCheck.clear();
    return going;
}

void CheckedDatabase::answered(int check, bool workOn)
{
    if (check != going)
        return;
    going = 0;
    // The queue is emptied and `going` cleared first, so a function that calls afterwards() runs
    // its own at once.
    const std::vector<AfterCheck> asked = std::exchange(afterCheck, {});
    if (!workOn)
        return;
    for (const AfterCheck &next : asked) {
        if (next.context)
            next.function();
    }
}

bool CheckedDatabase::isChecking()
{
    return going != 0;
}

void CheckedDatabase::afterwards(QObject *context, const std::function<void()> &function)
{
    if (going == 0) {
        function();
        return;
    }
    afterCheck.push_back({context, function});
}

# Sorts the ThreadSanitizer reports in the verbose output of ctest (each line
# "N: ..." from test number N) into races made wholly by Qt's code, counted
# by where they happen, races with one access Qt's (or the C library's, in
# what it keeps under its own lock) and the other's stack lost from the
# sanitizer's history, printed apart for a person to judge, and
# everything else, printed whole with its test. Races made inside the C
# library itself on state it keeps under a lock of its own (the rules' "libc"
# entries: both accesses' innermost frames the C library's, one of them in
# such a part of it) are counted apart, as Qt's are.
#
# A race is Qt's own only when no frame of our code stands among the first
# frames (depth, 3 unless told) of either access, the sanitizer's own frames
# passed over. Qt is not instrumented: the sanitizer's stack of an access made
# inside Qt is the Qt function that called the C library (memcpy, memset)
# followed by the call sites of the instrumented functions that entered Qt
# (the innermost of them shown by the place it was called from), so a
# QByteArray or a container of ours that Qt's code reads or writes for us
# shows our frame right below Qt's, and is ours; Qt's own work in its event
# loop shows the C library's call of main or of a thread there. Qt's code is
# what scripts/threadsanitize.supp names (-v rules=FILE); the C library, the
# C++ library and the sanitizer are no one's. Where the memory was allocated
# alone says nothing: an allocation made by Qt's code for a container of ours
# (QArrayData: the bytes of a QByteArray, a QString, a QList) shows Qt's
# frame and then the C library's. Only memory that Qt's thread machinery
# allocated for itself (the private part of a QWaitCondition, a QMutex, a
# QSemaphore, a QThread or a QThreadPool, a page of a pool's queue) and that
# Qt's code alone touches (both accesses' innermost frames Qt's) is Qt's
# whatever frames follow: a thread pool of ours destroying its wait
# condition after its thread ended, a pool's thread deleting the page of its
# queue that the thread which handed it work made, hand-overs through a
# futex ThreadSanitizer cannot see. An access that is the allocation itself
# (operator new, new[]) is judged by its caller, as an allocation is. One
# more such part is Qt's: a QReadWriteLock's private part (its mutex and
# wait conditions), which the lock takes from a free list of Qt's when two
# threads first meet on it. The function that makes the list's block has no
# name the sanitizer can print, so the block is known by the race itself:
# one access is the block's allocation, made by Qt's code (the heap block's
# allocation, at the same place), and the other is QReadWriteLock's own
# code locking or waiting on the part's mutex or condition (the sanitizer's
# pthread interceptor called from QReadWriteLock:: in Qt's library). Qt
# publishes the part in the lock's word with its own atomics, unseen. The
# frames after those are the callers that took the lock (QSqlDatabase's
# connection list, taken by our code), not an access. An access
# printed with no frame at all is lost, as one whose stack the sanitizer
# failed to restore: a race on such machinery memory whose known access is
# made inside Qt (a QThread's wait condition destroyed after wait() returned,
# the thread's last touch of it unrecorded) goes to the races to be judged.
# One more is Qt's: memory met on a thread (not the main one) whose whole
# stack at that access holds no frame of ours (a thread Qt started for
# itself and runs its own code on alone, a file dialog's file-information
# thread), when the other access's first frame is Qt's too; what follows it
# on that side are the callers that entered Qt (a dialog's event loop).
#
# A report is ours at all only when a frame of a program or library this tree
# built stands somewhere in it (-v modules=FILE: their names, one a line, as
# the sanitizer names a frame's module; scripts/threadsanitize.sh lists them
# after the build). One with no such frame anywhere, none of its stacks lost,
# is another program's or another library's own (a report of a process that
# is not ours; the D-Bus library's own threads in a program under the
# accessibility bus): it is counted apart by the module of its first frame
# and never as ours. Without the list every module that is neither Qt's nor
# no one's counts as ours.
#
#   awk -v rules=scripts/threadsanitize.supp [-v modules=FILE] [-v depth=3] -f scripts/threadsanitize-reports.awk LOG
#
# Lines where the sanitizer stopped a test (a fatal error, a deadly signal:
# the test then exits with the status the run gives races, 0, its remaining
# functions unrun) are printed apart too, with their test.
#
# Exits 1 when a report or a stop is left to print, 0 when none is.
BEGIN {
    if (depth == "")
        depth = 3
    while ((getline line < rules) > 0) {
        if (line ~ /^[ \t]*(#|$)/)
            continue
        split(line, part, /[ \t]+/)
        kind[++rulecount] = part[1]
        pattern[rulecount] = part[2]
    }
    if (rulecount == 0) {
        print "no rules read from " rules > "/dev/stderr"
        exit 2
    }
    if (modules != "") {
        listed = 0
        while ((status = (getline line < modules)) > 0)
            if (line != "") {
                ourModule[line] = 1
                listed++
            }
        if (status < 0) {
            print "no list of this tree's modules read from " modules > "/dev/stderr"
            exit 2
        }
    }
}

# A frame of a program or library this tree built (with no list: any frame
# neither Qt's nor no one's). The preload standing in for Qt's functions is
# Qt's, though it is built beside the tests.
function isOurModule(module) {
    if (modules == "")
        return !isQt(module, "") && !isNobodys(module)
    return (module in ourModule) && !isQt(module, "")
}

# Frames of no one's code: the C and C++ libraries, the loader and the
# sanitizer.
function isNobodys(module) {
    return module == "" \
        || module ~ /^(libc|libstdc\+\+|libgcc_s|libm|ld-linux[^ ]*|libtsan|libpthread|libdl|libglib-2\.0)\.so/
}

function isQt(module, file,    i) {
    for (i = 1; i <= rulecount; ++i)
        if ((kind[i] == "module" && module ~ pattern[i]) || (kind[i] == "file" && file ~ pattern[i]))
            return 1
    return 0
}

# The test names: "N: Test command: [.../threadsanitize-test.sh] .../tests/tst_name".
/^[0-9]+: Test command: / {
    number = $1; sub(/:$/, "", number)
    name = $4
    if (name ~ /threadsanitize-test\.sh"?$/)
        name = $5
    gsub(/"/, "", name); sub(/.*\//, "", name)
    test[number] = name
}

{
    number = ""
    text = $0
    if (match(text, /^[0-9]+: /)) {
        number = substr(text, 1, RLENGTH - 2)
        text = substr(text, RLENGTH + 1)
    }
}

text ~ /^==[0-9]+==(ERROR: )?ThreadSanitizer: / || text ~ /ThreadSanitizer:DEADLYSIGNAL/ {
    stops = stops "==== " testName(number) "\n" text "\n\n"
    stopTotal++
    next
}

text ~ /^WARNING: ThreadSanitizer: / {
    open[number] = 1
    report[number] = text
    race[number] = (text ~ /: data race/)
    accesses[number] = 0
    qtAccesses[number] = 0
    lostAccesses[number] = 0
    wanted[number] = 0
    where[number] = ""
    innerQt[number] = 0
    innerLibc[number] = 0
    innerKept[number] = 0
    allocation[number] = 0
    allocatedByQt[number] = 0
    atomicAccess[number] = 0
    deref[number] = 0
    qtFree[number] = 0
    qtMade[number] = 0
    eventRead[number] = 0
    eventFreed[number] = 0
    qtThreadAlone[number] = 0
    lockAccesses[number] = 0
    qtAllocations[number] = 0
    allocationFrame[number] = ""
    heapFrame[number] = ""
    inStack[number] = 0
    oursAnywhere[number] = 0
    stackLost[number] = 0
    firstModule[number] = ""
    # The first access's header is on the next line.
    next
}

# The last release of implicitly shared data (a QString, a QByteArray, a
# QList held in a QVariant or a container) or of the counter of a weak
# reference (a QPointer let go on one thread, its object deleted on
# another): one holder's atomic deref, inlined in our code, and the free of
# the data by Qt's code for the last holder, ordered by the counter's
# atomics, which Qt makes without the sanitizer seeing them. Whatever frames follow the deref: the counter is
# its own, and a race on the data itself would be another access.
number in open && open[number] && text ~ /^ +#[0-9]+ .*(QArrayData::deref\(\)|QtPrivate::RefCount::deref\(\)|QSharedData::deref|QWeakPointer<[^>]*>::~QWeakPointer\(\))/ {
    if (wanted[number] && atomicAccess[number] == accesses[number])
        deref[number] = 1
}

# Every frame of the report, its accesses, allocation, mutexes and threads:
# whether any is of this tree's programs and libraries, and the module of the
# first one, the sanitizer's own passed over.
number in open && open[number] {
    if (text ~ /^ +#[0-9]+ / && readFrame(text)) {
        if (isOurModule(module))
            oursAnywhere[number] = 1
        if (firstModule[number] == "")
            firstModule[number] = module
    } else if (text ~ /failed to restore the stack/) {
        stackLost[number] = 1
    }
}

# The whole stack of each access, past the first frames the rules above look
# at: an access made on a thread of its own (not the main thread) with no
# frame of ours anywhere on its stack, and a frame of Qt's, is made while
# that thread runs Qt's code alone (a thread Qt started for itself: a file
# dialog's file-information thread). A thread that runs code of ours (a
# QThread's run() or function, a pool's task) shows that frame below
# whatever Qt's code it calls.
number in open && open[number] {
    if (text ~ /^  [A-Za-z ]*(read|write|Read|Write) of size [0-9]+ at /) {
        inStack[number] = 1
        stackOurs[number] = 0
        stackQt[number] = 0
        stackFrames[number] = 0
        stackThread[number] = (text ~ / by thread T[0-9]+/)
    } else if (inStack[number] && text ~ /^ +#[0-9]+ /) {
        if (readFrame(text)) {
            stackFrames[number]++
            if (isQt(module, file))
                stackQt[number] = 1
            else if (!isNobodys(module))
                stackOurs[number] = 1
        }
    } else if (inStack[number] && text ~ /failed to restore the stack/) {
        stackOurs[number] = 1
    } else if (inStack[number]) {
        inStack[number] = 0
        if (stackThread[number] && stackFrames[number] > 0 && stackQt[number] && !stackOurs[number])
            qtThreadAlone[number]++
    }
}

number in open && open[number] {
    report[number] = report[number] "\n" text
    if (text ~ /^  [A-Za-z ]*(read|write|Read|Write) of size [0-9]+ at /) {
        accesses[number]++
        if (text ~ /[Aa]tomic write of size/)
            atomicAccess[number] = accesses[number]
        wanted[number] = 1
        seen[number] = 0
        allocating[number] = 0
        freeing[number] = 0
        lockCall[number] = 0
        sawQt[number] = 0
        qtOnly[number] = 1
        oursSeen[number] = 0
    } else if (text ~ /^  Location is heap block .* allocated by /) {
        closeAccess(number)
        allocation[number] = 1
    } else if (allocation[number] && text ~ /^ +#[0-9]+ /) {
        # The allocation's first frame below the sanitizer's.
        if (!readFrame(text))
            next
        if (isQtMachinery(module, file))
            allocatedByQt[number] = 1
        if (isQt(module, file))
            heapFrame[number] = frameText(text)
        allocation[number] = 0
    } else if (text ~ /^  [A-Z]/ || (wanted[number] && text ~ /^$/)) {
        closeAccess(number)
        allocation[number] = 0
    } else if (wanted[number] && text ~ /failed to restore the stack/) {
        lostAccesses[number]++
        qtOnly[number] = 0
        wanted[number] = 0
    } else if (wanted[number] && text ~ /^ +#[0-9]+ /) {
        if (!readFrame(text)) {
            # An access that is the allocation itself (operator new): the
            # frame that called it says whose memory it is, as a heap
            # block's allocation does.
            if (seen[number] == 0 && text ~ /^ +#0 (operator new(\[\])?|malloc|calloc|realloc)[ (]/)
                allocating[number] = 1
            # A pthread mutex or condition locked, unlocked or waited on.
            if (seen[number] == 0 && text ~ /^ +#0 pthread_(mutex|cond)_[a-z]+ /)
                lockCall[number] = 1
            if (seen[number] == 0 && text ~ /^ +#0 (operator delete|free)[ (]/)
                freeing[number] = 1
            next
        }
        if (seen[number] == 0 && freeing[number] && isQt(module, file))
            qtFree[number] = 1
        if (++seen[number] > depth) {
            closeAccess(number)
            next
        }
        if (seen[number] == 1 && isQt(module, file))
            innerQt[number]++
        if (seen[number] == 1 && isLibc(module)) {
            innerLibc[number]++
            if (isKeptByLibc(file))
                innerKept[number]++
        }
        if (seen[number] == 1 && allocating[number] && isQtMachinery(module, file))
            allocatedByQt[number] = 1
        # The allocation made by Qt's code, and QReadWriteLock's code on a
        # pthread mutex or condition of its own.
        if (seen[number] == 1 && allocating[number] && isQt(module, file)) {
            qtAllocations[number]++
            allocationFrame[number] = frameText(text)
        }
        if (seen[number] == 1 && lockCall[number] && isQt(module, file) && file ~ /^QReadWriteLock::/)
            lockAccesses[number]++
        # An event Qt's code made (the call of a queued connection, made in
        # the emission on the emitting thread), read through QEvent's inline
        # accessors or deleted by Qt's code where it is delivered.
        if (seen[number] == 1 && allocating[number] && isQt(module, file))
            qtMade[number] = 1
        if (seen[number] == 1 && file ~ /\/QtCore\/qcoreevent\.h:/)
            eventRead[number] = 1
        if (seen[number] == 1 && freeing[number] && file ~ /^QCoreApplicationPrivate::sendPostedEvents\(/)
            eventFreed[number] = 1
        # Qt's code delivering a queued call (QObject::event), reached
        # through Qt's frames alone: the call's event and its arguments,
        # read or destroyed there.
        if (!oursSeen[number] && isQt(module, file) && file ~ /^QObject::event\(QEvent\*\)/)
            eventFreed[number] = 1
        if (!isQt(module, file) && !isNobodys(module))
            oursSeen[number] = 1
        if (isQt(module, file)) {
            sawQt[number] = 1
            if (where[number] == "")
                where[number] = file " (" module ")"
        } else if (!isNobodys(module)) {
            qtOnly[number] = 0
        }
    } else if (text ~ /^SUMMARY: ThreadSanitizer: /) {
        closeAccess(number)
        open[number] = 0
        if (race[number] && accesses[number] == 2 && deref[number] && qtFree[number]) {
            sharing[testName(number)]++
            sharingTotal++
        } else if (race[number] && accesses[number] == 2 \
                && (qtAccesses[number] == 2 || (innerQt[number] == 2 && allocatedByQt[number]))) {
            key = where[number]
            gsub(/<null> <null> /, "", key)
            qt[key]++
            qtTotal++
        } else if (race[number] && accesses[number] == 2 && lostAccesses[number] == 0 \
                   && lockAccesses[number] == 1 && qtAllocations[number] == 1 \
                   && heapFrame[number] != "" && heapFrame[number] == allocationFrame[number]) {
            # A QReadWriteLock's private part from Qt's free list: its block
            # allocated by Qt's code when a lock was first waited for, on one
            # thread, and the part's mutex or condition used by the lock's
            # code on another, which found the part in the lock's word.
            qt["a QReadWriteLock's private part from Qt's free list, made on one thread and locked by the lock's code on another"]++
            qtTotal++
        } else if (race[number] && accesses[number] == 2 && qtMade[number] && (eventRead[number] || eventFreed[number])) {
            # An event Qt's code made on another thread (a queued call of a
            # signal emitted there: QThread::finished() reaching a receiver
            # of this thread, a file dialog's own thread telling what it
            # found), with the call's arguments, posted under its queue's
            # lock (a futex), and read by an event filter of ours or read or
            # destroyed by Qt's code at its delivery: Qt's queue orders them.
            qt["an event (a queued call and its arguments) made by Qt's code on another thread, read or deleted at its delivery"]++
            qtTotal++
        } else if (race[number] && accesses[number] == 2 && qtThreadAlone[number] >= 1 && innerQt[number] == 2) {
            # Memory a thread running Qt's code alone made or read (no frame
            # of ours anywhere on its stack), met by Qt's code on another
            # thread (the first frame of that access below the sanitizer's
            # is Qt's): a file dialog's file-information thread making the
            # files' details it sends its model, which Qt's code delivers,
            # reads and frees in the event loop the dialog runs. The frames
            # of ours on that side are the callers that entered Qt (opened
            # the dialog), not an access: Qt's own code in between is not
            # instrumented and shows no frame. A thread of ours that made
            # or touched the memory shows its own frame, and the race is
            # reported.
            qt["memory of a thread running Qt's code alone, met by Qt's code on another thread"]++
            qtTotal++
        } else if (race[number] && accesses[number] == 2 && innerLibc[number] == 2 && innerKept[number] >= 1) {
            # Both accesses made inside the C library itself, one of them in
            # what it keeps under a lock of its own (the "libc" rules).
            libcRaces[testName(number)]++
            libcTotal++
        } else if (race[number] && accesses[number] == 2 && lostAccesses[number] == 1 \
                   && (qtAccesses[number] == 1 || (innerQt[number] == 1 && allocatedByQt[number]) \
                       || innerKept[number] == 1)) {
            # One access Qt's (or, on memory of Qt's thread machinery, made
            # inside Qt, or made inside the C library in what it keeps under
            # its own lock: the time zone's name freed by tzset() on one
            # thread, its copy made on another lost from a long-running
            # thread's history), the other's stack lost from the history: to
            # be judged by a person, printed apart.
            lost = lost "==== " testName(number) "\n" report[number] "\n\n"
            lostTotal++
        } else if (!oursAnywhere[number] && !stackLost[number] && lostAccesses[number] == 0) {
            # No frame of this tree's programs and libraries anywhere in the
            # report, and no stack lost that could hide one: another
            # program's or library's own, whatever its kind.
            foreign[firstModule[number] " in " testName(number)]++
            foreignTotal++
        } else {
            print "==== " testName(number)
            print report[number]
            print ""
            ours++
            failedByRace[testName(number)] = 1
        }
    }
}

# The C library's own code (its frames are no one's otherwise).
function isLibc(module) {
    return module ~ /^libc\.so/
}

# State the C library keeps under a lock of its own, which the sanitizer does
# not see (the "libc" rules): the time zone tzset() reads again.
function isKeptByLibc(file,    i) {
    for (i = 1; i <= rulecount; ++i)
        if (kind[i] == "libc" && file ~ pattern[i])
            return 1
    return 0
}

# Qt's thread machinery: memory its functions allocate is Qt's own (a
# QWaitCondition's private part, a thread pool's queue).
function isQtMachinery(module, file) {
    return isQt(module, file) \
        && file ~ /^(QWaitCondition|QMutex|QRecursiveMutex|QSemaphore|QReadWriteLock|QThread|QThreadPool|QThreadPoolPrivate|QThreadPoolThread|QThreadData|QThreadPrivate)[^A-Za-z]/
}

# Reads "#1 function file:line (module+0x...)" into module and file; false
# for the sanitizer's own frames (its interceptors), which are passed over.
function readFrame(text,    frame) {
    module = text; sub(/.*\(/, "", module); sub(/\+0x[0-9a-f]*\)$/, "", module)
    frame = text; sub(/ \([^()]*\)$/, "", frame)
    file = frame; sub(/^ +#[0-9]+ /, "", file)
    return !(module ~ /^libtsan\.so/ || frame ~ /libsanitizer/)
}

# The end of an access's stack (or of the frames looked at): Qt's when it
# had a frame of Qt's among them and none of ours.
function closeAccess(number) {
    if (!wanted[number])
        return
    wanted[number] = 0
    # No frame at all: the sanitizer printed the access without its stack,
    # which is as lost as one it failed to restore.
    if (seen[number] == 0 && !allocating[number]) {
        lostAccesses[number]++
        return
    }
    if (qtOnly[number] && sawQt[number])
        qtAccesses[number]++
}

# A frame's text without its number: "function file:line (module+0x...)".
function frameText(text,    frame) {
    frame = text
    sub(/^ +#[0-9]+ /, "", frame)
    return frame
}

function testName(number) {
    return (number in test) ? test[number] : "test " number
}

END {
    if (qtTotal > 0) {
        print "Races made wholly by Qt's code, left out (" qtTotal "):"
        for (key in qt)
            print "  " qt[key] "  " key
    }
    if (sharingTotal > 0) {
        print "Last releases of implicitly shared data, freed by Qt's code, left out (" sharingTotal "):"
        for (key in sharing)
            print "  " sharing[key] "  " key
    }
    if (libcTotal > 0) {
        print "Races made inside the C library on what it keeps under its own lock, left out (" libcTotal "):"
        for (key in libcRaces)
            print "  " libcRaces[key] "  " key
    }
    if (foreignTotal > 0) {
        print "Reports with no frame of a program or library of this tree, left out (" foreignTotal "):"
        for (key in foreign)
            print "  " foreign[key] "  " key
    }
    if (lostTotal > 0) {
        print ""
        print "Races with one access made by Qt's code or inside the C library's own state and the other's stack lost (" lostTotal "):"
        printf "%s", lost
    }
    if (stopTotal > 0) {
        print ""
        print "Tests stopped by the sanitizer, the rest of them unrun (" stopTotal "):"
        printf "%s", stops
    }
    # A test with a race of our own has failed, whatever its exit status
    # (the sanitizer's races do not end it: Qt's own would end every test).
    for (name in failedByRace)
        print "FAILED by a race of our own: " name
    print (ours > 0 ? ours : 0) " report(s) with an access of our own"
    exit ours > 0 || stopTotal > 0 ? 1 : 0
}

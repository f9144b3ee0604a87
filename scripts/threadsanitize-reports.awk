# Sorts the ThreadSanitizer reports in the verbose output of ctest (each line
# "N: ..." from test number N) into races made wholly by Qt's code, counted
# by where they happen, races with one access Qt's and the other's stack lost
# from the sanitizer's history, printed apart for a person to judge, and
# everything else, printed whole with its test.
# Qt's code is what scripts/threadsanitize.supp names (-v rules=FILE).
#
#   awk -v rules=scripts/threadsanitize.supp -f scripts/threadsanitize-reports.awk LOG
#
# Lines where the sanitizer stopped a test (a fatal error, a deadly signal:
# the test then exits with the status the run gives races, 0, its remaining
# functions unrun) are printed apart too, with their test.
#
# Exits 1 when a report or a stop is left to print, 0 when none is.
BEGIN {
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
}

function isQt(module, file,    i) {
    for (i = 1; i <= rulecount; ++i)
        if ((kind[i] == "module" && module ~ pattern[i]) || (kind[i] == "file" && file ~ pattern[i]))
            return 1
    return 0
}

# The test names: "N: Test command: .../tests/tst_name" and "N/M Test #N: tst_name ...".
/^[0-9]+: Test command: / {
    number = $1; sub(/:$/, "", number)
    name = $4; sub(/.*\//, "", name)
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
    # The first access's header is on the next line.
    next
}

number in open && open[number] {
    report[number] = report[number] "\n" text
    if (text ~ /^  [A-Za-z ]*(read|write|Read|Write) of size [0-9]+ at /) {
        accesses[number]++
        wanted[number] = 1
    } else if (text ~ /^  [A-Z]/) {
        wanted[number] = 0
    } else if (wanted[number] && text ~ /failed to restore the stack/) {
        lostAccesses[number]++
        wanted[number] = 0
    } else if (wanted[number] && text ~ /^ +#[0-9]+ /) {
        # "#1 function file:line (module+0x...)"; the sanitizer's own frames
        # (its interceptors) are passed over.
        module = text; sub(/.*\(/, "", module); sub(/\+0x[0-9a-f]*\)$/, "", module)
        frame = text; sub(/ \([^()]*\)$/, "", frame)
        if (module ~ /^libtsan\.so/ || frame ~ /libsanitizer/)
            next
        wanted[number] = 0
        file = frame; sub(/^ +#[0-9]+ /, "", file)
        if (isQt(module, file)) {
            qtAccesses[number]++
            if (where[number] == "")
                where[number] = file " (" module ")"
        }
    } else if (text ~ /^SUMMARY: ThreadSanitizer: /) {
        open[number] = 0
        if (race[number] && accesses[number] == 2 && qtAccesses[number] == 2) {
            key = where[number]
            gsub(/<null> <null> /, "", key)
            qt[key]++
            qtTotal++
        } else if (race[number] && accesses[number] == 2 && qtAccesses[number] == 1 \
                   && lostAccesses[number] == 1) {
            # One access Qt's, the other's stack lost from the history: to be
            # judged by a person, printed apart.
            lost = lost "==== " testName(number) "\n" report[number] "\n\n"
            lostTotal++
        } else {
            print "==== " testName(number)
            print report[number]
            print ""
            ours++
        }
    }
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
    if (lostTotal > 0) {
        print ""
        print "Races with one access made by Qt's code and the other's stack lost (" lostTotal "):"
        printf "%s", lost
    }
    if (stopTotal > 0) {
        print ""
        print "Tests stopped by the sanitizer, the rest of them unrun (" stopTotal "):"
        printf "%s", stops
    }
    print (ours > 0 ? ours : 0) " report(s) with an access of our own"
    exit ours > 0 || stopTotal > 0 ? 1 : 0
}

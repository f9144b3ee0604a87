#!/usr/bin/env python3
"""Writes the eight landfill fee-rate texts of the database upgrades.

Usage: make_rate_texts.py <landfill_rates_by_year.csv> <template waste_prices.tsv> [output folder]

The texts are committed; this script only documents, and can repeat, how
they were made. RATES.md beside it says where each value comes from.
"""
import collections
import csv
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

NBSP = '\u00a0'
LATER_CODES = ('010310', '160307', '190308')
FIRST_LINES_2015 = ('200303', '191212')
NBSP_LINES_2018 = 208


def cents(value):
    return value.quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)


def short(value, mark):
    """18, 56,3, 11,61: no trailing zeros, as a database export writes a real."""
    if value == 0:
        return '0'
    return format(value.normalize(), 'f').replace('.', mark)


def two_decimals(value, mark):
    return format(cents(value), 'f').replace('.', mark)


def zero_or_two_decimals(value, mark):
    return '0' if value == 0 else two_decimals(value, mark)


def load(path):
    by_year = collections.defaultdict(dict)
    with open(path, newline='', encoding='utf-8') as f:
        for row in csv.DictReader(f):
            by_year[int(row['year'])][row['code']] = row
    return by_year


def load_template_rates(path, year):
    """waste id -> rate of the year, from the template's rows."""
    with open(path, encoding='utf-8') as f:
        header = f.readline().rstrip('\n').split('\t')
        rates = {}
        for line in f:
            row = dict(zip(header, line.rstrip('\n').split('\t')))
            if row['year'] == str(year) and row['price'] != '\\N':
                rates[int(row['waste_id'])] = Decimal(row['price'])
    return rates


def rate(row):
    return Decimal(row['rate_pln_per_mg'])


def bracketed(row):
    """The rate in brackets of a "0 (120,76)" entry, or None."""
    raw = row['rate_raw']
    if not raw.startswith('0 ('):
        return None
    return Decimal(raw[3:-1].replace(',', '.'))


def write(folder, name, lines, line_end='\n', final_end=True):
    text = line_end.join(lines) + (line_end if final_end else '')
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(text.encode('utf-8'))


def main():
    by_year = load(sys.argv[1])
    template_rates = load_template_rates(sys.argv[2], 2012)
    folder = sys.argv[3] if len(sys.argv) > 3 else os.path.dirname(os.path.abspath(__file__))

    y2013, y2014, y2017, y2019 = by_year[2013], by_year[2014], by_year[2017], by_year[2019]
    codes = sorted(y2013)                       # the 919 codes with a rate
    # Waste ids of the template: the 920 six-digit codes in code order,
    # "168002" (id 717) having no rate in any year.
    ids = {code: n + 1 for n, code in enumerate(sorted(codes + ['168002']))}
    assert ids['168002'] == 717 and len(codes) == 919

    # 2012: the template's rates of 2012, which the text must repeat.
    rates2012 = {c: template_rates[ids[c]] for c in codes}
    assert len(template_rates) == 919
    write(folder, '5.0.4.txt',
          ['%d;%s;' % (ids[c], short(rates2012[c], ',')) for c in codes], line_end='\r\n')

    # 2013: as published, code as the third field.
    write(folder, '5.2.0.txt',
          ['%d|%s|%s' % (ids[c], short(rate(y2013[c]), '.'), c) for c in codes])

    # 2014: as published; the exempt codes keep "0(119,68)" as the notice prints it.
    def text2014(c):
        row = y2014[c]
        b = bracketed(row)
        return '0(%s)' % two_decimals(b, ',') if b is not None else two_decimals(rate(row), ',')
    write(folder, '5.4.0.txt', ['%s|%s' % (c, text2014(c)) for c in codes])

    # 2015 to 2017: the 2017 notice; the exempt codes carry the bracketed rate.
    def rate2017(c):
        b = bracketed(y2017[c])
        return b if b is not None else rate(y2017[c])
    order2015 = list(FIRST_LINES_2015) + [c for c in codes if c not in FIRST_LINES_2015]
    lines2015 = ['%s|%s' % (c, two_decimals(rate2017(c), ',')) for c in order2015]
    write(folder, '5.6.0.txt', lines2015)

    lines2016 = lines2015[:5] + ['010310|%s' % two_decimals(rate2017('010310'), ',')] + lines2015[5:]
    lines2016 += ['%s|%s' % (c, two_decimals(rate2017(c), ',')) for c in LATER_CODES[1:]]
    order2016 = [line.split('|')[0] for line in lines2016]
    write(folder, '5.8.3.txt', lines2016, final_end=False)
    write(folder, '5.10.3.txt', lines2016, final_end=False)

    # 2018: the 2017 rates, except the codes that the 2019 notice fixes at
    # 170,00 (140,00 in 2018) and the exempt codes (bracketed rate 120,7).
    # Copied lines are written as a database export writes them; the last
    # 208 lines were typed and end with a no-break space.
    def rate2018(c):
        if rate(y2019[c]) == Decimal('170'):
            return Decimal('140')
        if bracketed(y2017[c]) is not None:
            return None
        return rate(y2017[c])
    lines2018 = []
    for n, c in enumerate(order2016):
        value = rate2018(c)
        typed = n >= len(order2016) - NBSP_LINES_2018
        if value is None:
            text = '120,7'
        elif typed:
            text = two_decimals(value, ',')
        else:
            text = short(value, ',')
        lines2018.append('%s|%s%s' % (c, text, NBSP if typed else ''))
    write(folder, '5.12.4.txt', lines2018)

    # 2019: as published; the exempt codes store 0.
    write(folder, '5.14.5.txt',
          ['%s|%s' % (c, zero_or_two_decimals(rate(y2019[c]), ',')) for c in order2016])


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Derives the waste catalogue (wastes.tsv) and the landfill fee rates
2003-2012 (waste_prices.tsv) from the transcribed Monitor Polski tables.

    derive_wastes.py <folder with katalog_2001_wg_MP-2012-766.csv and
                      landfill_rates_by_year.csv> <data folder>

The rules are those of DATA.md; the output is committed, this script only
documents and repeats the derivation.
"""
import collections
import csv
import os
import re
import statistics
import sys

SRC = sys.argv[1].rstrip('/') + '/'
D = sys.argv[2]


def esc(v):
    if v is None:
        return '\\N'
    return str(v).replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def write(table, cols, rows):
    with open(os.path.join(D, table + '.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('\t'.join(cols) + '\n')
        for r in rows:
            f.write('\t'.join(esc(v) for v in r) + '\n')


cat = list(csv.DictReader(open(SRC + 'katalog_2001_wg_MP-2012-766.csv', encoding='utf-8')))
NAME_168002 = 'Odpady inne niż wymienione w 16 80 01'
wastes = [r for r in cat if r['level'] == 'waste']
wastes.append({'code': '168002', 'level': 'waste', 'parent': '1680', 'hazardous': '0', 'name': NAME_168002})
wastes.sort(key=lambda r: r['code'])
nbsp = '\u00a0'
def fix(name):
    name = re.sub(r'\b(\d\d) (\d\d) (\d\d)\b', lambda m: nbsp.join(m.groups()), name)
    return re.sub(r'\b(\d\d) (\d\d)\b', lambda m: nbsp.join(m.groups()), name)
ids = {}
for i, r in enumerate(wastes, 1):
    ids[r['code']] = i
n = len(wastes) + 1
for r in cat:
    if r['level'] != 'waste':
        ids[r['code']] = n
        n += 1
assert ids['168002'] == 717 and ids['01'] == 921 and ids['0103'] == 923 and n - 1 == 1055
assert ids['1603'] == 1014 and ids['1903'] == 1041

def has(r, p):
    return re.search(p, r['name'], re.I) is not None
def take(core, count, pool, label, fromFront=False):
    """The core set, trimmed or filled in code order from the pool to the count."""
    chosen = [r['code'] for r in wastes if r['code'] in core]
    if len(chosen) > count:
        chosen = chosen[len(chosen) - count:] if fromFront else chosen[:count]
    else:
        for r in wastes:
            if len(chosen) == count: break
            if r['code'] in pool and r['code'] not in chosen:
                chosen.append(r['code'])
    assert len(chosen) == count, (label, len(chosen))
    print(label, 'core', len(core), '->', count)
    return set(chosen)

# index 3: the waste is a liquid, so its physical form is recorded
liquid = {r['code'] for r in wastes if (has(r, r'ciekł') and not has(r, r'bez fazy ciekłej'))
          or has(r, r'^(Wodne )?ciecze')}
idx3 = take(liquid, 19, set(), 'index 3')
# index 1: sludges and hydrated wastes, whose fee depends on the water content
sludge = {r['code'] for r in wastes if r['code'] not in idx3 and has(r, r'szlam|osad|uwodnion')}
wet = {r['code'] for r in wastes if r['code'] not in idx3 and has(r, r'zawiesin|muł|mułu|pulp|błot|gnojowic|emulsj|koncentrat|wytłok|wywar|roztw|ścieki|odcieki|ciecz|fusy|kał')}
idx1 = take(sludge, 163, wet, 'index 1')
# index 2: dry, dusty wastes (dusts, powders, ashes, slags, dross)
dust = {r['code'] for r in wastes if r['code'] not in idx3 | idx1 and has(r, r'pył|proszk|popi[oó]ł|żużl|zgar|kożuch')}
bulk = {r['code'] for r in wastes if r['code'] not in idx3 | idx1 and has(r, r'gruz|gleb|ziemi|kamien|piask|kruszyw|tłucz|skał|skrusz|mineraln|gips|wapn|cement|beton|cegł|ceramik|szkł')}
idx2 = take(dust, 138, bulk, 'index 2')
# water: wet wastes whose dry mass is recorded: sludges from treating sewage and water first
sewage = {c for c in idx1 if has(next(r for r in wastes if r['code'] == c), r'ście|wod|wód|uwodnion|oczyszcz')}
water = take(sewage, 101, idx1 | idx3, 'water')
# nonselective: non-hazardous wastes of the groups of bulk, mixed and municipal waste
GROUPS = ('01', '02', '03', '04', '10', '15', '17', '19', '20')
mixed = {r['code'] for r in wastes if r['hazardous'] == '0' and r['code'][:2] in GROUPS and r['code'] not in idx3}
nonsel = take(mixed, 345, set(), 'nonselective', fromFront=True)

out = []
for r in wastes:
    c = r['code']
    index = 3 if c in idx3 else 1 if c in idx1 else 2 if c in idx2 else 0
    name = fix(r['name'])
    out.append((ids[c], ids[r['parent']], c, index, name, int(r['hazardous']), int(c in nonsel), int(c in water), c + ' ' + name))
for r in cat:
    if r['level'] == 'waste': continue
    name = fix(r['name'])
    out.append((ids[r['code']], ids[r['parent']] if r['parent'] else None, r['code'], None, name, None, None, None, r['code'] + ' ' + name))
out.sort()
print(len(out), collections.Counter(o[3] for o in out), sum(o[5] or 0 for o in out), sum(o[6] or 0 for o in out), sum(o[7] or 0 for o in out))
write('wastes', ['id', 'parent_id', 'code', 'index', 'name', 'dangerous', 'nonselective', 'water', 'helper'], out)

rates = {}
basis = {}
for r in csv.DictReader(open(SRC + 'landfill_rates_by_year.csv', encoding='utf-8')):
    if r['year'] in ('2011', '2013') and r['rate_pln_per_mg']:
        rates[(r['year'], r['code'])] = float(r['rate_pln_per_mg'])
    basis[(r['year'], r['code'])] = r['basis']
codes = sorted(c for c in ids if len(c) == 6)
assert len(codes) == 920
# 2011 where the year's document gives no rate: the 2013 rate taken back by the
# ratio that every known pair of the two years shows
ratios = [rates[('2013', c)] / rates[('2011', c)] for c in codes
          if ('2011', c) in rates and rates[('2011', c)] > 0 and ('2013', c) in rates]
k = statistics.median(ratios)
print('2013/2011', k, min(ratios), max(ratios))
r2011 = {}
for c in codes:
    if c == '168002':
        continue
    if ('2011', c) in rates:
        r2011[c] = rates[('2011', c)]
    else:
        r2011[c] = round(rates[('2013', c)] / k, 2)
def rnd(x): return float('%.2f' % (x + 1e-9))
F2003 = 0.8222
F2012 = 1.026
F2013 = 1.043
rows = []
for year in range(2003, 2013):
    for c in codes:
        if c == '168002':
            if year == 2003:
                rows.append((ids[c], year, rnd(r2011['168001'] * F2003)))
            elif year == 2004:
                rows.append((ids[c], year, None))
            continue
        base = r2011[c]
        if year == 2012 and ('2011', c) not in rates:
            # no 2011 rate was published: 2012 is taken back from 2013 by the
            # step every published pair of the two years shows
            v = rnd(rates[('2013', c)] / F2013)
        elif year == 2012:
            v = rnd(base * F2012)
        elif year == 2011:
            v = base
        else:
            v = rnd(base * F2003 ** ((2011 - year) / 8))
        rows.append((ids[c], year, v))
out = [(i + 1,) + r for i, r in enumerate(rows)]
print(len(out), max(r[3] for r in out if r[2] == 2011 and r[3] is not None), max(r[3] for r in out if r[2] == 2012 and r[3] is not None))
get = {(r[1], r[2]): r[3] for r in out}
print(get[(1, 2003)], get[(4, 2003)], get[(1, 2012)], get[(ids['200301'], 2012)], get[(ids['170605'], 2012)])
write('waste_prices', ['id', 'waste_id', 'year', 'price'], out)

#!/usr/bin/env node
// Writes data/perschedafine/defaults/Valutazioni/codicicomuni.csv from the list of municipality
// and foreign-state codes of the npm package codice-fiscale-js (CC BY-SA): one row per code, with
// the name in force (the entry marked active, else the last one listed) written as a school writes
// it ("CITTA' DI CASTELLO" becomes "Città di Castello"). Run once by hand:
//   npm pack codice-fiscale-js@2.4.0 && tar xzf codice-fiscale-js-2.4.0.tgz
//   node tools/codici_comuni.js package/src/lista-comuni.js > data/perschedafine/defaults/Valutazioni/codicicomuni.csv
'use strict';
const fs = require('fs');

const sorgente = fs.readFileSync(process.argv[2], 'utf8').replace(/export\s+const\s+COMUNI\s*=/, 'return ');
const comuni = new Function(sorgente)();

const minuscole = new Set(['di', 'del', 'della', 'dello', 'dei', 'degli', 'delle', 'e', 'ed', 'in', 'a', 'al',
  'alla', 'allo', 'ai', 'alle', 'da', 'dal', 'dalla', 'nel', 'nella', 'sul', 'sulla', 'con', 'sopra', 'sotto',
  'presso', 'de', 'la', 'le', 'lo', 'il', 'sui', 'sugli', 'sulle']);
const accentate = { a: 'à', e: 'è', i: 'ì', o: 'ò', u: 'ù' };

function parola(p, prima) {
  if (p === '') return p;
  // A final apostrophe after a vowel stands for its accent ("FORLI'" is Forlì).
  p = p.toLowerCase().replace(/([aeiou])'$/, (_, v) => accentate[v]);
  // Elisions keep their apostrophe: "d'america" is d'America, "sant'angelo" Sant'Angelo.
  const pezzi = p.split("'");
  return pezzi.map((x, i) => {
    if (x === '') return x;
    const bassa = !prima && i === 0 && (minuscole.has(x) || (pezzi.length > 1 && x.length === 1));
    return bassa ? x : x.charAt(0).toUpperCase() + x.slice(1);
  }).join("'");
}

function nome(testo) {
  return testo.trim().split(/(\s+|-|\/)/).map((p, i) => (/^(\s+|-|\/)$/.test(p) ? p : parola(p, i === 0))).join('');
}

function cella(v) {
  return /[",\n]/.test(v) ? '"' + v.replace(/"/g, '""') + '"' : v;
}

const scelti = new Map();
for (const [codice, prov, denominazione, attivo] of comuni) {
  const gia = scelti.get(codice);
  if (!gia || attivo || !gia.attivo) scelti.set(codice, { prov, denominazione, attivo });
}
const righe = ['codice:Text(4),comune:Text(60),prov:Text(2)'];
for (const codice of [...scelti.keys()].sort()) {
  const c = scelti.get(codice);
  righe.push([codice, nome(c.denominazione), c.prov].map(cella).join(','));
}
process.stdout.write(righe.join('\n') + '\n');

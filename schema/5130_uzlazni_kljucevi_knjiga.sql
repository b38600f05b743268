-- New vouchers, items, matchings and VAT-book rows of the three ledgers take keys that ascend
-- with time: a posting or an import adds thousands of rows at once, and random keys sent each of
-- them to another page of the primary-key index.
\i osnova/noviuzlazniid.sql
SELECT ZaSvakuKnjigu($T$
ALTER TABLE {P}Zaglavlja ALTER COLUMN ID SET DEFAULT NoviUzlazniID();
ALTER TABLE {P}Stavke ALTER COLUMN ID SET DEFAULT NoviUzlazniID();
ALTER TABLE {P}Veze ALTER COLUMN ID SET DEFAULT NoviUzlazniID();
ALTER TABLE {P}IRA ALTER COLUMN ID SET DEFAULT NoviUzlazniID();
ALTER TABLE {P}URA ALTER COLUMN ID SET DEFAULT NoviUzlazniID();
$T$);

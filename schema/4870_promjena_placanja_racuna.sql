-- An issued till receipt's payment split and tips (what the till's closing adds up) change only on
-- the paths that report the change to the tax administration: the change of payment method (the
-- screen, and the KeksPay check of an online payment) and the entry of a tip. Each opens the path
-- `promjena_placanja_racuna` for its receipt inside its transaction, after the tax
-- administration's answer; the receipt's hold (`trgPOSRacunIzdan`) refuses those columns without
-- it, and with it keeps the receipt's paid amount whole: the money moves between methods, it is
-- not added or taken away, and no tip is below zero.
DELETE FROM welmo_putevi.Putevi WHERE Put = 'promjena_placanja_racuna';
INSERT INTO welmo_putevi.Putevi (Put, Modul, Operacija, Pravo) VALUES
    ('promjena_placanja_racuna', 'POS blagajna', 'Pristup', NULL),
    ('promjena_placanja_racuna', 'Prodaja', 'Izmjena', NULL);

\i putevi/kljucputa.sql
\i zastite/trgposracunizdan.sql

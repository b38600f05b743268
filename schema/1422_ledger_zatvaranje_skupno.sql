-- Matching many pairs of items at once: sp_Zatvori_Stavke(items 1, items 2, IznosDug, IznosPot)
-- takes four arrays of equal length, pair i being (Stavka1ID[i], Stavka2ID[i], IznosDug[i],
-- IznosPot[i]), and has exactly the effects of sp_Zatvori_Stavku called for each pair in turn
-- (the same links, the same open amounts, the same refusals with the same message), in one
-- transaction of a few statements: the items of the batch are locked once in key order, the
-- open amounts move by one update, the links come by one insert. The first pair that the
-- per-pair function would refuse refuses the whole batch with its message, and nothing is
-- written. The answer is the number of links made.
--
-- The amounts are taken at the scale of the parameters' declared type (four decimals) by both
-- functions, so an item's open amount after several pairs is the sum of what they close.
--
-- The voucher summary after a change of items asks whether anything but open amounts changed
-- by counting over a join of the old and new rows (planned as one hash join), not by an EXISTS
-- over the two row sets, which was planned as a loop of every new row over every old one and
-- made an update of n items cost n * n.

\i knjige/sp_zatvori_stavke.sql

-- Indexes that another one covers cost every change of an item and help no query: the general
-- ledger's (partner, account) index made twice, and the items' voucher index of each ledger,
-- the first column of its (voucher, item number) index.
DROP INDEX IF EXISTS FinancijskoStavke_Partner;
DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        IF EXISTS (SELECT 1 FROM pg_indexes WHERE indexname = lower(p || 'Stavke_RedniBroj')
                      AND indexdef LIKE '%(zaglavljeid, rednibroj)')
           AND EXISTS (SELECT 1 FROM pg_indexes WHERE indexname = lower(p || 'Stavke_Zaglavlje')
                          AND indexdef LIKE '%(zaglavljeid)') THEN
            EXECUTE format('DROP INDEX %sStavke_Zaglavlje', p);
        END IF;
    END LOOP;
END $$;

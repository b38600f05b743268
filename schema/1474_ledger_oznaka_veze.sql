-- The mark Iks of a ledger link: 1 for the usual closing of an item by an item of the opposite
-- side (an invoice by its payment), 0 for two items of the same side closed against each other
-- (an invoice by its credit note, a storno pairing). The VAT return by collected fees, the
-- received-invoice book, the e-reporting of payments and the open-items reports all read it so.
-- The matching functions gave the opposite mark; they are made anew here with the right one,
-- and the links already stored get it too.
--
-- The mark follows from what the link keeps: item 1's side (its debit side when it has a debit
-- amount, else its credit side; the amounts of an item stay as they are while a link holds it)
-- and the counter amounts Iznos1 (on item 2's debit side) and Iznos2 (on its credit side). A
-- link whose counter amount on item 1's own side is 0 closes it from the opposite side only: 1.
-- A link with a part on item 1's own side is a same-side pairing: 0.
--
-- Stored links are marked anew by that rule, one statement per ledger, so a link that has its
-- right mark keeps it (and its audit columns) and a second run changes nothing. Left as they are:
-- a link with no amount (no matching function makes one), a link without its item 1, and a link
-- whose payment is reported to the tax administration under its present mark ("PRIJAVLJEN U PU"
-- on either track), because the withdrawal of that report is built from the same mark.

DO $$
DECLARE
    p text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE replace($T$
UPDATE {P}Veze v
   SET Iks = {P}Veza_iks(s.Dugovni, v.Iznos1, v.Iznos2)
  FROM {P}Stavke s
 WHERE s.ID = v.Stavka1ID
   AND (COALESCE(v.Iznos1, 0) <> 0 OR COALESCE(v.Iznos2, 0) <> 0)
   AND COALESCE(v.StatusPrijave, '') <> 'PRIJAVLJEN U PU' AND COALESCE(v.StatusPrijaveIks, '') <> 'PRIJAVLJEN U PU'
   AND v.Iks IS DISTINCT FROM {P}Veza_iks(s.Dugovni, v.Iznos1, v.Iznos2)
$T$, '{P}', p);
    END LOOP;
END $$;

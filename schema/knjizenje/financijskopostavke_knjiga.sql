-- The main book of a kind: one that enters the VAT return, of neither the EU nor the domestic
-- reverse charge, and not a carry-over book (the books' flags come with the VAT books' script).
CREATE OR REPLACE FUNCTION FinancijskoPostavke_knjiga(opis text) RETURNS uuid LANGUAGE plpgsql STABLE AS $f$
BEGIN
    RETURN (SELECT k.ID FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID
     WHERE o.Naziv = opis AND COALESCE(k.NeUlaziUPDVObrazac, 0) = 0 AND COALESCE(k.KnjigaEU, 0) = 0
       AND COALESCE(k.KnjigaTPPO, 0) = 0 AND COALESCE(k.KnjigaR2, 0) = 0
       AND (k.ObrazacURA = 1 OR k.ObrazacIRA = 1)
     ORDER BY (k.DonosID IS NULL), length(k.Naziv), k.Naziv LIMIT 1);
END $f$;

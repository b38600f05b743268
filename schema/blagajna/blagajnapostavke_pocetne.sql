-- A new settings row of the main cash desk starts ready to post into the general ledger on the
-- shipped chart, as the shipped sales posting rules do: the posting year, the only cash desk when
-- there is one, the ledger's cash-desk voucher kind (described "BLA"), the cash on 1020 "Blagajna"
-- (receipts debited), the VAT of 10 and 13 % on 2401, of 22 and 25 % on 2400 and of 5 and 23 % on
-- 2402, each credited, and the main output-VAT book; each only where the row leaves it empty and
-- the chart has the account.
CREATE OR REPLACE FUNCTION BlagajnaPostavke_pocetne() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    potrazna uuid := (SELECT s.ID FROM Strane s WHERE s.Naziv = 'Potražna' ORDER BY s.ID LIMIT 1);
BEGIN
    NEW.Godina := COALESCE(NEW.Godina, extract(year FROM current_date)::integer);
    IF NEW.DefBlagajnaID IS NULL AND (SELECT count(*) FROM BlagajnaVrste) = 1 THEN
        NEW.DefBlagajnaID := (SELECT v.ID FROM BlagajnaVrste v);
    END IF;
    IF NEW.PravilaKnjizenjaDokumentID IS NULL AND NEW.PravilaKnjizenjaKontoUkupnoID IS NULL THEN
        NEW.PravilaKnjizenjaDokumentID := FinancijskoPostavke_dokument('BLA');
        NEW.PravilaKnjizenjaKontoUkupnoID := FinancijskoPostavke_konto('1020');
        IF NEW.PravilaKnjizenjaKontoUkupnoID IS NOT NULL THEN
            NEW.PravilaKnjizenjaUkupnoDugovna := COALESCE(NEW.PravilaKnjizenjaUkupnoDugovna, 1);
        END IF;
    END IF;
    IF NEW.PravilaKnjizenjaKontoPDV10ID IS NULL THEN
        NEW.PravilaKnjizenjaKontoPDV10ID := FinancijskoPostavke_konto('2401');
        NEW.PravilaKnjizenjaKontoPDV10StranaID := COALESCE(NEW.PravilaKnjizenjaKontoPDV10StranaID, potrazna);
    END IF;
    IF NEW.PravilaKnjizenjaKontoPDV22ID IS NULL THEN
        NEW.PravilaKnjizenjaKontoPDV22ID := FinancijskoPostavke_konto('2400');
        NEW.PravilaKnjizenjaKontoPDV22StranaID := COALESCE(NEW.PravilaKnjizenjaKontoPDV22StranaID, potrazna);
    END IF;
    IF NEW.PravilaKnjizenjaKontoPDV23ID IS NULL THEN
        NEW.PravilaKnjizenjaKontoPDV23ID := FinancijskoPostavke_konto('2402');
        NEW.PravilaKnjizenjaKontoPDV23StranaID := COALESCE(NEW.PravilaKnjizenjaKontoPDV23StranaID, potrazna);
    END IF;
    NEW.PravilaKnjizenjaKnjigaID := COALESCE(NEW.PravilaKnjizenjaKnjigaID, FinancijskoPostavke_knjiga('IRA'));
    NEW.PravilaKnjizenjaOpis := COALESCE(NEW.PravilaKnjizenjaOpis, 'Blagajna');
    RETURN NEW;
END $f$;

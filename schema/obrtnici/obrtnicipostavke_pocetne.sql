-- A new settings row of the craftsmen's books starts as the other ledgers' do: the posting year
-- and its whole period, the default VAT books, the book of the paid R2 invoices (the main incoming
-- book, which enters the VAT return: the unpaid R2 book stays out of it, as the input VAT of a
-- cash-basis supplier's invoice is deductible only once it is paid), and the depreciation account
-- of the shipped craftsmen's chart (4300), each only where the row leaves it empty.
CREATE OR REPLACE FUNCTION ObrtniciPostavke_pocetne() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    NEW.KnjizenjeGodina := COALESCE(NEW.KnjizenjeGodina, extract(year FROM current_date)::integer);
    NEW.KnjizenjeOdDatuma := COALESCE(NEW.KnjizenjeOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.KnjizenjeDoDatuma := COALESCE(NEW.KnjizenjeDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.DefKnjigaURAID := COALESCE(NEW.DefKnjigaURAID, FinancijskoPostavke_knjiga('URA'));
    NEW.DefKnjigaIRAID := COALESCE(NEW.DefKnjigaIRAID, FinancijskoPostavke_knjiga('IRA'));
    NEW.R2KnjigaURAID := COALESCE(NEW.R2KnjigaURAID, FinancijskoPostavke_knjiga('URA'));
    NEW.KontoAmortizacijeID := COALESCE(NEW.KontoAmortizacijeID,
                                        (SELECT k.ID FROM ObrtniciKontniPlan k WHERE k.Konto = '4300' LIMIT 1));
    RETURN NEW;
END $f$;

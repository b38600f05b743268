-- A new settings row of the craftsmen's books starts as the other ledgers' do: the posting year
-- and its whole period, the default VAT books, the book of the paid R2 invoices (the main incoming
-- book, which enters the VAT return: the unpaid R2 book stays out of it, as the input VAT of a
-- cash-basis supplier's invoice is deductible only once it is paid), the rules of the paid R2
-- invoices' voucher on the shipped craftsmen's chart (the unpaid invoice on 2210 and its input VAT
-- on 1409, the carrier items on 2211, the paid input VAT on 1400, every rate alike, the shipped
-- kind "Plaćeni R2 računi") with its automatic posting on, and the depreciation account of the
-- shipped chart (4300), each only where the row leaves it empty.
CREATE OR REPLACE FUNCTION ObrtniciPostavke_pocetne() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    NEW.KnjizenjeGodina := COALESCE(NEW.KnjizenjeGodina, extract(year FROM current_date)::integer);
    NEW.KnjizenjeOdDatuma := COALESCE(NEW.KnjizenjeOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.KnjizenjeDoDatuma := COALESCE(NEW.KnjizenjeDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.DefKnjigaURAID := COALESCE(NEW.DefKnjigaURAID, FinancijskoPostavke_knjiga('URA'));
    NEW.DefKnjigaIRAID := COALESCE(NEW.DefKnjigaIRAID, FinancijskoPostavke_knjiga('IRA'));
    NEW.R2KnjigaURAID := COALESCE(NEW.R2KnjigaURAID, FinancijskoPostavke_knjiga('URA'));
    NEW.R2R2IznosKontoID := COALESCE(NEW.R2R2IznosKontoID, ObrtniciPostavke_konto('2210'));
    NEW.R2R2PretporezKontoID := COALESCE(NEW.R2R2PretporezKontoID, ObrtniciPostavke_konto('1409'));
    NEW.R2R2Pretporez13KontoID := COALESCE(NEW.R2R2Pretporez13KontoID, ObrtniciPostavke_konto('1409'));
    NEW.R2R2Pretporez5KontoID := COALESCE(NEW.R2R2Pretporez5KontoID, ObrtniciPostavke_konto('1409'));
    NEW.R2IznosKontoID := COALESCE(NEW.R2IznosKontoID, ObrtniciPostavke_konto('2211'));
    NEW.R2PretporezKontoID := COALESCE(NEW.R2PretporezKontoID, ObrtniciPostavke_konto('1400'));
    NEW.R2Pretporez13KontoID := COALESCE(NEW.R2Pretporez13KontoID, ObrtniciPostavke_konto('1400'));
    NEW.R2Pretporez5KontoID := COALESCE(NEW.R2Pretporez5KontoID, ObrtniciPostavke_konto('1400'));
    NEW.R2DokumentID := COALESCE(NEW.R2DokumentID,
        (SELECT d.ID FROM ObrtniciDokumentiKnjizenja d WHERE d.Naziv = 'Plaćeni R2 računi' ORDER BY d.ID LIMIT 1));
    NEW.AutomatskoKnjizenjeR2Racuna := COALESCE(NEW.AutomatskoKnjizenjeR2Racuna, 1);
    NEW.KontoAmortizacijeID := COALESCE(NEW.KontoAmortizacijeID,
                                        (SELECT k.ID FROM ObrtniciKontniPlan k WHERE k.Konto = '4300' LIMIT 1));
    RETURN NEW;
END $f$;

-- A closed document keeps every amount and payment of its header, not only its number, date,
-- entity, unit, kind, fiscal total and discounts (4851): the totals, the payment split and its
-- methods, the tips, the commission, the purchase and the received invoice's amounts and the costs
-- spread over its lines (trgFakturiranjeZaglavljaZakljucanaProdaja). The trigger fires only when
-- one of them changes, compared column by column. The payment split and the tips move only on the
-- change of payment (4870), opened for the document (the tips of an issued sales receipt) or for a
-- till receipt booked into it (the till's day document), the paid amount whole. A closed ("Z")
-- document moves on to another letter that holds only with what the run writes (a voucher or the
-- posting's link for "K", a document made from it for "F", "O" and "A"), anywhere else on the
-- status control's path (trgFakturiranjeZaglavljaStatusZakljucanog).
-- An issued till receipt keeps every amount and payment as well: the credit, the deferral, the
-- amount on a document, the amount paid, the total and the work order's quantity and price
-- (trgPOSRacunIzdan), which the till's closing adds up. (The question of the change of payment
-- opened for a document, `welmo_putevi.PlacanjeDokumentaOtvoreno`, was dropped by 5341, once the
-- owner's routines alone change the split and the tips.)

\i putevi/transakcijaunijela.sql
REVOKE ALL ON FUNCTION welmo_putevi.TransakcijaUnijela(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.TransakcijaUnijela(text) TO PUBLIC;
\i dokumenti/trgfakturiranjezaglavljazakljucanaprodaja.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaZakljucanaProdaja ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaZakljucanaProdaja
    BEFORE UPDATE OF
        Broj, Datum, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, FisIznosUkupno,
        Popust1, Popust2, IznosUkupnoPotrazuje, Uplata, IznosNaDokument, Gotovina, Kartice, Cekovi, Ostalo,
        Kredit, Odgoda, KarticaID, NacinPlacanjaID, NacinPlacanja, NagradaGotovina, NagradaKartice,
        NagradaCek, NagradaOstalo, Provizija, NabavniIznos, URUkupniIznos, URUkupniIznosUStranojValuti,
        URUkupniIznosTecaj, URUkupniIznosValutaID, UROsnovica0, UROsnovica10, UROsnovica22, UROsnovica23,
        URPretporez10MSO, URPretporez22MSO, URPretporez23MSO, URPretporez10NMSO, URPretporez22NMSO,
        URPretporez23NMSO, URNeoporezivo, URAmbalaza, UROstalo, TTransportPosto, TTransportCijena,
        TTransportIznos, TCarinaPosto, TCarinaCijena, TCarinaIznos, TOsiguranjePosto, TOsiguranjeCijena,
        TOsiguranjeIznos, TSpedicijaPosto, TSpedicijaCijena, TSpedicijaIznos, TTrosarinaPosto,
        TTrosarinaCijena, TTrosarinaIznos, TUslugePosto, TUslugeCijena, TUslugeIznos, TInterniPosto,
        TInterniCijena, TInterniIznos, TOstaliPosto, TOstaliCijena, TOstaliIznos
    ON FakturiranjeZaglavlja
    FOR EACH ROW WHEN (OLD.StatusKnjizenjaID IS NOT NULL
                       AND (
                            OLD.Broj, OLD.Datum, OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID,
                            OLD.DokumentFakturiranjaID, OLD.FisIznosUkupno, OLD.Popust1, OLD.Popust2,
                            OLD.IznosUkupnoPotrazuje, OLD.Uplata, OLD.IznosNaDokument, OLD.Gotovina,
                            OLD.Kartice, OLD.Cekovi, OLD.Ostalo, OLD.Kredit, OLD.Odgoda, OLD.KarticaID,
                            OLD.NacinPlacanjaID, OLD.NacinPlacanja, OLD.NagradaGotovina, OLD.NagradaKartice,
                            OLD.NagradaCek, OLD.NagradaOstalo, OLD.Provizija, OLD.NabavniIznos,
                            OLD.URUkupniIznos, OLD.URUkupniIznosUStranojValuti, OLD.URUkupniIznosTecaj,
                            OLD.URUkupniIznosValutaID, OLD.UROsnovica0, OLD.UROsnovica10, OLD.UROsnovica22,
                            OLD.UROsnovica23, OLD.URPretporez10MSO, OLD.URPretporez22MSO,
                            OLD.URPretporez23MSO, OLD.URPretporez10NMSO, OLD.URPretporez22NMSO,
                            OLD.URPretporez23NMSO, OLD.URNeoporezivo, OLD.URAmbalaza, OLD.UROstalo,
                            OLD.TTransportPosto, OLD.TTransportCijena, OLD.TTransportIznos,
                            OLD.TCarinaPosto, OLD.TCarinaCijena, OLD.TCarinaIznos, OLD.TOsiguranjePosto,
                            OLD.TOsiguranjeCijena, OLD.TOsiguranjeIznos, OLD.TSpedicijaPosto,
                            OLD.TSpedicijaCijena, OLD.TSpedicijaIznos, OLD.TTrosarinaPosto,
                            OLD.TTrosarinaCijena, OLD.TTrosarinaIznos, OLD.TUslugePosto, OLD.TUslugeCijena,
                            OLD.TUslugeIznos, OLD.TInterniPosto, OLD.TInterniCijena, OLD.TInterniIznos,
                            OLD.TOstaliPosto, OLD.TOstaliCijena, OLD.TOstaliIznos)
                           IS DISTINCT FROM
                           (
                            NEW.Broj, NEW.Datum, NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID,
                            NEW.DokumentFakturiranjaID, NEW.FisIznosUkupno, NEW.Popust1, NEW.Popust2,
                            NEW.IznosUkupnoPotrazuje, NEW.Uplata, NEW.IznosNaDokument, NEW.Gotovina,
                            NEW.Kartice, NEW.Cekovi, NEW.Ostalo, NEW.Kredit, NEW.Odgoda, NEW.KarticaID,
                            NEW.NacinPlacanjaID, NEW.NacinPlacanja, NEW.NagradaGotovina, NEW.NagradaKartice,
                            NEW.NagradaCek, NEW.NagradaOstalo, NEW.Provizija, NEW.NabavniIznos,
                            NEW.URUkupniIznos, NEW.URUkupniIznosUStranojValuti, NEW.URUkupniIznosTecaj,
                            NEW.URUkupniIznosValutaID, NEW.UROsnovica0, NEW.UROsnovica10, NEW.UROsnovica22,
                            NEW.UROsnovica23, NEW.URPretporez10MSO, NEW.URPretporez22MSO,
                            NEW.URPretporez23MSO, NEW.URPretporez10NMSO, NEW.URPretporez22NMSO,
                            NEW.URPretporez23NMSO, NEW.URNeoporezivo, NEW.URAmbalaza, NEW.UROstalo,
                            NEW.TTransportPosto, NEW.TTransportCijena, NEW.TTransportIznos,
                            NEW.TCarinaPosto, NEW.TCarinaCijena, NEW.TCarinaIznos, NEW.TOsiguranjePosto,
                            NEW.TOsiguranjeCijena, NEW.TOsiguranjeIznos, NEW.TSpedicijaPosto,
                            NEW.TSpedicijaCijena, NEW.TSpedicijaIznos, NEW.TTrosarinaPosto,
                            NEW.TTrosarinaCijena, NEW.TTrosarinaIznos, NEW.TUslugePosto, NEW.TUslugeCijena,
                            NEW.TUslugeIznos, NEW.TInterniPosto, NEW.TInterniCijena, NEW.TInterniIznos,
                            NEW.TOstaliPosto, NEW.TOstaliCijena, NEW.TOstaliIznos))
    EXECUTE FUNCTION trgFakturiranjeZaglavljaZakljucanaProdaja();

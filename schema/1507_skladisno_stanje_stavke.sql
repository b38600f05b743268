
DROP TRIGGER IF EXISTS trgFakturiranjeStavkeZakljucanDokument ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeZakljucanDokument
    BEFORE DELETE OR UPDATE OF ZaglavljeID, RobaID, UlaznaKolicina, IzlaznaKolicina, UlaznaCijena,
        UlazniRabatPosto, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos,
        IzlaznaCijena, IzlazniRabatPosto, IzlazniIznos, ProdajnaCijenaSPDVom, PorezNaDodanuVrijednostPosto
    ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeStavkeZakljucanDokument();

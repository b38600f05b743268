-- The values of a sales item its recapitulation reads, under the keys of the items' JSON a save
-- writes: a row type whose columns keep the types of the items' own columns (a view that never
-- has a row, used only for its type), so that a value read into it is what the item stores.
CREATE OR REPLACE VIEW FakturiranjeStavkeZaRekapitulaciju AS
SELECT S.RedniBroj AS rb, S.RobaID AS roba, S.NamjenaID AS namjena, S.PorezNaDodanuVrijednostPosto AS v,
    S.PorezNaPotrosnjuPosto AS p, S.PovratnaNaknadaIznos AS ni, S.IzlazniIznos AS i
FROM FakturiranjeStavke S WHERE false;

-- The short names of the non-profit ledger's shipped voucher kinds, as the general ledger's and the
-- craftsmen's kinds ship them: the books of received and issued invoices name a row's voucher by
-- its kind's short name and number, so without one the reference printed empty. A database whose
-- kinds came without them gets them here; a short name the administrator typed is kept.
UPDATE NeprofitnoDokumentiKnjizenja d
   SET KratkiNaziv = v.Kratki
  FROM (VALUES ('Početno stanje', 'PS'), ('Ulazni računi', 'URA'), ('Izlazni računi', 'IRA'),
               ('Blagajna', 'BLA'), ('Glavna blagajna', 'GLB'), ('Bankovni izvod', 'BI'),
               ('Temeljnica', 'TEM'), ('Dnevni prometi', 'DP')) v(Naziv, Kratki)
 WHERE d.Naziv = v.Naziv
   AND coalesce(trim(d.KratkiNaziv::text), '') = '';

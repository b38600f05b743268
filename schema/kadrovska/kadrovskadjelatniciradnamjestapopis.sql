-- The employees' work places as travel orders and the office registry read them: which entity,
-- post and unit, from when to when, nothing of the contract, the hours or the pay. Read as
-- KadrovskaDjelatniciPopis is.
CREATE OR REPLACE VIEW KadrovskaDjelatniciRadnaMjestaPopis WITH (security_barrier = true) AS
SELECT R.ID, R.DjelatnikID, R.RadnaOrganizacijaID, R.RadnoMjestoID, R.OrganizacijskaJedinicaID, R.OdDatuma,
       R.DoDatuma
  FROM KadrovskaDjelatniciRadnaMjesta R
 WHERE (SELECT ImaPravoPopisaDjelatnika());
